/*
 * Works the texture dialog on a one-square model and checks the texture table, the UVs, the
 * group's projection and the colour on screen. SetUp opens the square in modeling and then changes
 * to the texture sub-mode. Images come in through a queued path answer, and CanvasPointOf turns a
 * UV into canvas pixels so that drags can aim at UV points under any zoom or offset.
 */
#include "resources/model_editors.h"
#include "resources/texture_3d.h"
#include "shell/uv_canvas.h"
#include "support/matchers.h"
#include "support/sample_models.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using testing::ElementsAre;
using enum TextureControl;

constexpr const char* kDialog = "テクスチャ";

class Texturing : public Scenario {
protected:
    void SetUp() override {
        Scenario::SetUp();
        EnterEditor("３Ｄモデル", "モデリング");
        OpenSquare({0, 0, 0});
        ChooseSubMode("テクスチャ");
    }

    // A square of side 2, whose group shows texture 1 once there is one.
    void OpenSquare(Vec3 center) {
        PolyModel model = SquareModel(center, 2);
        // Entry 0 of the table stands for no texture, so the first image added becomes entry 1 and
        // shows on the square without further steps. The UVs all start in the middle of the image,
        // so a projection visibly changes them.
        model.groups[0].texture = 1;
        model.groups[0].color = {};
        model.uvs.assign(4, {0.5f, 0.5f});
        Open(model);
    }

    void AddTexture(const Path& name, Rgba color) {
        boxes->AnswerPath(PutImage(name, color, {16, 16}));
        Click("追加", kDialog);
        Rest();
    }

    // Where the canvas shows this UV.
    static Point CanvasPointOf(Vec2 uv) {
        // Reads the canvas state afresh, so a point worked out before a zoom is out of date after
        // it. For a texture 16 wide at a scale of 4, u 0.5 lies 32 pixels right of the offset.
        const UvCanvasState& canvas = UvCanvas();
        const Size texture = CurrentPolyModel()->textures[Context().currentTexture].size;
        return {canvas.offset.x + TruncateToInt(static_cast<float>(texture.width) * canvas.scale * uv.x),
                canvas.offset.y + TruncateToInt(static_cast<float>(texture.height) * canvas.scale * uv.y)};
    }

    std::vector<std::string> Steps() {
        Rest();
        return Rows(UndoControl::STEPS);
    }
};

TEST_F(Texturing, AnAddedTextureIsListedAndShownOnTheModel) {
    OpenSquare({0, 8, 0});
    AddTexture("red.png", {255, 0, 0});
    EXPECT_THAT(Rows(TEXTURES, kDialog), ElementsAre(" 0 : テクスチャ無し", " 1 : red.png"));
    const Rgba shown = LookAt({-0.5f, 8.5f, 0});
    // Limits rather than exact values, as the shown red need not be the pure red of the image.
    EXPECT_TRUE(shown.r > 100 && shown.g < 50 && shown.b < 50);

    // Adding blue must not move the pick off row 1, so the replacement puts green in the place of
    // red.
    PickRow(TEXTURES, 1, kDialog);
    AddTexture("blue.png", {0, 0, 255});
    boxes->AnswerPath(PutImage("green.png", {0, 255, 0}));
    Click("入れ替え", kDialog);
    Rest();
    EXPECT_THAT(Rows(TEXTURES, kDialog),
                ElementsAre(" 0 : テクスチャ無し", " 1 : green.png", " 2 : blue.png"));
    EXPECT_GT(LookAt({-0.5f, 8.5f, 0}).g, 100);
}

TEST_F(Texturing, ProjectingAndMovingAUvPointCanBeTakenBackOnAnyScreen) {
    AddTexture("red.png", {255, 0, 0});
    Click("正面( Ｚ方向 )", kDialog);
    Rest();
    EXPECT_TRUE(IsChecked("正面( Ｚ方向 )", kDialog));
    // Left is u 0 and the top is v 0, so v runs against y: the lower left vertex at (-1, -1) gets
    // (0, 1).
    EXPECT_THAT(CurrentPolyModel()->uvs, ElementsAre(IsAt(0, 1), IsAt(0, 0), IsAt(1, 0), IsAt(1, 1)));

    Click("拡大", kDialog);
    Click("拡大", kDialog);
    Click("頂点選択(E)", kDialog);
    Rest();
    const Point corner = CanvasPointOf({0, 0});
    // A band of 12 by 12 pixels round UV (0, 0), which is point 1. Point 0 lies at v 1, a whole
    // image height further down, and stays out.
    Drag(MouseButton::LEFT, {corner.x - 6, corner.y - 6}, {corner.x + 6, corner.y + 6}, kDialog);
    EXPECT_TRUE(Selection().uvs[1]);
    EXPECT_FALSE(Selection().uvs[0]);

    Click("移動(T)", kDialog);
    Drag(MouseButton::LEFT, {100, 100}, {140, 100}, kDialog);
    // 10 units at a scale of 4, on a texture 16 pixels wide.
    EXPECT_THAT(CurrentPolyModel()->uvs[1], IsAt(0.8f, 0));
    EXPECT_THAT(CurrentPolyModel()->uvs[0], IsAt(0, 1));
    EXPECT_EQ(Steps().back(), kUvMoveLabel);

    PressKey(Key::U);
    EXPECT_THAT(CurrentPolyModel()->uvs[1], IsAt(0, 0));
    // One undo takes back the move alone; the projection chosen before it stays.
    EXPECT_EQ(CurrentPolyModel()->groups[0].projection, UvProjection::FRONT);
}

TEST_F(Texturing, ADragWithAPlanarProjectionMovesTheProjection) {
    AddTexture("red.png", {255, 0, 0});
    Click("上面( Ｙ方向 )", kDialog);
    // The drag changes the group's offset by 0.005 for each pixel: 40 to the right give 0.2, and
    // 20 upwards give 0.1, since up counts as positive. The step keeps the label of the
    // projection.
    Drag(MouseButton::LEFT, {100, 100}, {140, 80}, kDialog);
    EXPECT_THAT(CurrentPolyModel()->groups[0].projectionOffset, IsAt(0.2f, 0.1f));
    EXPECT_EQ(Steps().back(), kUvTopLabel);
}

TEST_F(Texturing, ZoomStopsAtItsLimitsAndKeepsTheCentre) {
    AddTexture("red.png", {255, 0, 0});
    const Point centre = CanvasPointOf({0.5f, 0.5f});
    // More clicks than it takes to reach the limit, so the surplus ones must leave the scale
    // there.
    for (int click = 0; click < 10; ++click)
        Click("拡大", kDialog);
    EXPECT_EQ(UvCanvas().scale, kMostUvCanvasScale);
    EXPECT_EQ(CanvasPointOf({0.5f, 0.5f}), centre);
    for (int click = 0; click < 12; ++click)
        Click("縮小", kDialog);
    EXPECT_EQ(UvCanvas().scale, kLeastUvCanvasScale);
}

TEST_F(Texturing, ToolKeysGoBackAndForthBetweenSelectingAndEditing) {
    // A tool's key pressed while that tool is on changes to the other tool. The second T therefore
    // ends in selecting, and E pressed there ends in moving. Taking up these tools marks the UVs
    // as edited by hand, even with no drag.
    PressKey(Key::T);
    PressKey(Key::T);
    Rest();
    EXPECT_TRUE(IsChecked("頂点選択(E)", kDialog));
    EXPECT_EQ(CurrentPolyModel()->groups[0].projection, UvProjection::HAND_EDITED);
    PressKey(Key::E);
    Rest();
    EXPECT_TRUE(IsChecked("移動(T)", kDialog));
    EXPECT_FALSE(IsChecked("頂点選択(E)", kDialog));
}

TEST_F(Texturing, EntryZeroTakesNoTextureAndTheTableHasRoomForThirtyTwo) {
    PickRow(TEXTURES, 0, kDialog);
    boxes->AnswerOk();
    Click("入れ替え", kDialog);
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kNoTextureInEntryZero));

    // The limit counts entry 0 as well.
    CurrentPolyModel()->textures.resize(kMaxTextures);
    boxes->AnswerOk();
    Click("追加", kDialog);
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kTooManyTextures));
    EXPECT_EQ(CurrentPolyModel()->textures.size(), kMaxTextures);
}

TEST_F(Texturing, ANameTooLongForTheModelIsRefused) {
    const Path image = PutImage("とても長い名前を持つテクスチャの画像です.png", {255, 0, 0});
    boxes->AnswerPath(image);
    // The path is asked for first and the refusal comes after it, so the answers are queued in
    // that order. The table keeps just entry 0.
    boxes->AnswerOk();
    Click("追加", kDialog);
    EXPECT_EQ(boxes->TakeMessages().size(), 1);
    EXPECT_EQ(CurrentPolyModel()->textures.size(), 1);
}

}  // namespace
}  // namespace qz
