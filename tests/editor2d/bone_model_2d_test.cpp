#include "render/logical_screen.h"
#include "resources/groups.h"
#include "resources/modeling_3d.h"
#include "resources/motions.h"
#include "resources/node_list.h"
#include "resources/rigging.h"
#include "resources/texture_2d.h"
#include "resources/texture_3d.h"
#include "shell/context.h"
#include "shell/editor_tools.h"
#include "shell/key_timeline_picture.h"
#include "shell/uv_canvas.h"
#include "shell/view_camera.h"
#include "support/matchers.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

constexpr const char* kModeling = "モデリング";
constexpr const char* kTimeline = "キーフレーム";

class BoneModel2DScenario : public Scenario {
protected:
    // Where the main view shows this point of the model, which stands in the middle of the logical screen.
    static Point OnView(Vec2 model) {
        const Rect screen = MainLogicalScreen();
        return {screen.x + kLogicalScreen.width / 2 + TruncateToInt(model.x),
                screen.y + kLogicalScreen.height / 2 + TruncateToInt(model.y)};
    }

    Rgba ShownAt(Vec2 model) {
        const Image view = Look();
        const Point at = OnView(model);
        return view.At(at.x, at.y);
    }

    static Point OnTimeline(int frame) { return {kTimelineNamesWidth + frame * 10 / 4 + 1, 20}; }

    void ScrubTo(int frame) {
        ClickMouse(MouseButton::LEFT, OnTimeline(frame), kTimeline);
        Rest();
    }

    // The selection starts just outside the square, whose middle is at `center`.
    void BandAround(Vec2 center) {
        Drag(MouseButton::LEFT, OnView(center - Vec2{40, 40}), OnView(center + Vec2{40, 40}));
    }
};

bool IsGreen(Rgba color) {
    return color.g > 150 && color.r < 80 && color.b < 80;
}

bool IsRed(Rgba color) {
    return color.r > 150 && color.g < 80 && color.b < 80;
}

// A square moved to the left and a circle in the middle, painted, textured, rigged and keyed: the square's
// bone goes up by 60 from frame 0 to frame 30.
TEST_F(BoneModel2DScenario, ABoneModelIsBuiltKeyedPlayedSavedAndReopenedOnAnyScreen) {
    EnterEditor("２Ｄモデル", kModeling);
    Click("４角形", kModeling);
    Drag(MouseButton::LEFT, OnView({0, 0}), OnView({-80, 0}));
    Click("円", kModeling);
    const BoneModel2D& model = *CurrentBoneModel2D();
    EXPECT_EQ(model.faces.size(), 17u);
    EXPECT_THAT(model.positions[0], IsAt(-112, -32));

    Type(ModelingControl::RED, "255", kModeling);
    Type(ModelingControl::GREEN, "-7", kModeling);
    Type(ModelingControl::BLUE, "0", kModeling);
    Click("決定", kModeling);
    Click(ModelingControl::VERTEX_COLORS, kModeling);
    Rest();
    EXPECT_EQ(Text(ModelingControl::GREEN, kModeling), "0");
    EXPECT_TRUE(IsRed(ShownAt({19, -4})));
    EXPECT_FALSE(IsRed(ShownAt({-80, 0})));

    ChooseSubMode("テクスチャ");
    boxes->AnswerPath(PutImage("green.png", {0, 255, 0}, {16, 16}));
    Click("追加", "テクスチャ");
    Rest();
    PickRow(GroupControl::TEXTURE, 1, "グループ");
    Click(GroupControl::APPLY, "グループ");
    // The texture list, not yet showing the group's new texture, does not take it back.
    Click("正面( Ｚ方向 )", "テクスチャ");
    EXPECT_TRUE(IsGreen(ShownAt({-80, 0})));
    EXPECT_EQ(Context().currentTexture, 1);
    EXPECT_THAT(SelectedRows(TextureControl::TEXTURES, "テクスチャ"), testing::ElementsAre(1));

    // The circle keeps a bone of its own in the middle.
    ChooseSubMode("ボーン");
    PickRow(NodeListControl::LIST, 0);
    Click(NodeListControl::ADD);
    PickRow(NodeListControl::LIST, 1);
    Drag(MouseButton::LEFT, OnView({0, 0}), OnView({-80, 0}));
    EXPECT_THAT(model.bones[1].rest.position, IsAt(-80, 0));
    Rest();
    // The band goes by what is drawn, wherever the view has been panned to.
    ChooseSubMode("ウエイト");
    const Rect unpanned = MainLogicalScreen();
    Drag(MouseButton::MIDDLE, {260, 160}, {290, 180});
    ASSERT_NE(MainLogicalScreen().x, unpanned.x);
    BandAround({-80, 0});
    Type(WeightControl::BONE_A, "1");
    Type(WeightControl::BONE_B, "7");
    Click(WeightControl::APPLY);
    EXPECT_EQ(model.weights[0], (VertexWeight{1, 2, 1.0f, false}));
    Rest();

    ChooseSubMode("モーション");
    Click("座標(T)", "モーション");
    ClickMouse(MouseButton::LEFT, OnView({200, 100}));
    ScrubTo(30);
    Drag(MouseButton::LEFT, OnView({200, 100}), OnView({200, 40}));
    // A key between the two takes the pose that was showing.
    ScrubTo(15);
    ClickMouse(MouseButton::LEFT, OnView({200, 100}));
    const auto& track = model.bones[1].tracks[0];
    ASSERT_EQ(track.size(), 3u);
    EXPECT_THAT(track[1].value.position, IsAt(0, -30));

    ScrubTo(30);
    EXPECT_NE(ShownAt({-80, -60}), kBackground);
    EXPECT_EQ(ShownAt({-80, 20}), kBackground);
    EXPECT_NE(ShownAt({19, -4}), kBackground);
    Click("再生(A)", "モーション");
    Pass(5);
    const Image early = Look();
    Pass(20);
    EXPECT_NE(Look(), early);
    Click("停止(A)", "モーション");
    EXPECT_EQ(CurrentBoneModel2D()->playhead.frame, 30);

    const Path file = folder / "bent.QZB";
    FileMenu("　保存　  ( QZB )", file);
    const BoneModel2D saved = *CurrentBoneModel2D();
    ChooseMenu({"ファイル", "新規作成"});
    EXPECT_TRUE(CurrentBoneModel2D()->faces.empty());
    FileMenu("読み込み ( QZB )", file);
    Rest();
    EXPECT_EQ(CurrentBoneModel2D()->faces, saved.faces);
    EXPECT_EQ(CurrentBoneModel2D()->weights, saved.weights);
    ScrubTo(30);
    EXPECT_NE(ShownAt({-80, -60}), kBackground);
    EXPECT_EQ(ShownAt({-80, 20}), kBackground);
    ScrubTo(0);
    EXPECT_NE(ShownAt({-80, 20}), kBackground);
    EXPECT_EQ(ShownAt({-80, -60}), kBackground);
    ChooseSubMode("モデリング");
    EXPECT_TRUE(IsGreen(ShownAt({-80, 20})));
}

TEST_F(BoneModel2DScenario, EveryModelingControlDoesItsWork) {
    using enum ModelingControl;
    EnterEditor("２Ｄモデル", kModeling);
    const BoneModel2D& model = *CurrentBoneModel2D();
    Click("３角形", kModeling);
    Rest();
    ASSERT_EQ(model.faces.size(), 1u);
    EXPECT_TRUE(IsChecked(MOVE, kModeling));

    struct ToolCase {
        ModelingControl button;
        ModelingTool tool;
    };
    for (const auto [button, tool] :
         {ToolCase{ROTATE, ModelingTool::ROTATE}, ToolCase{SCALE, ModelingTool::SCALE},
          ToolCase{MOVE, ModelingTool::MOVE}}) {
        Click(button, kModeling);
        Rest();
        EXPECT_EQ(Tools().modeling, tool);
        for (const ModelingControl shown : {MOVE, ROTATE, SCALE})
            EXPECT_EQ(IsChecked(shown, kModeling), shown == button) << static_cast<int>(shown);
    }

    // Half a degree a pixel down, about the point pressed; then each axis scaled about it by itself.
    Click(ROTATE, kModeling);
    Drag(MouseButton::LEFT, OnView({0, 0}), OnView({0, 60}));
    EXPECT_NEAR(model.positions[0].x, -16.0f, 0.05f);
    EXPECT_NEAR(model.positions[0].y, -27.71f, 0.05f);
    const Vec2 beforeScale = model.positions[1];
    Click(SCALE, kModeling);
    Drag(MouseButton::LEFT, OnView({0, 0}), OnView({30, 0}));
    EXPECT_GT(std::abs(model.positions[1].x), std::abs(beforeScale.x) + 1.0f);
    EXPECT_FLOAT_EQ(model.positions[1].y, beforeScale.y);

    // Changing the kind of selection drops it; the band takes the face again.
    Click(SELECT_VERTICES, kModeling);
    Click(SELECT_FACES, kModeling);
    Rest();
    EXPECT_TRUE(Selection().faceSelectMode && IsChecked(SELECT_FACES, kModeling));
    EXPECT_FALSE(Selection().faces[0] || Selection().vertices[0]);
    BandAround({0, 0});
    Rest();
    EXPECT_EQ(Text(SELECTION_COUNT, kModeling), "面     1 /    1");

    boxes->AnswerColor({0, 0, 255});
    Click(CHOOSE_COLOR, kModeling);
    Rest();
    EXPECT_EQ(Text(RED, kModeling), "0");
    EXPECT_EQ(Text(BLUE, kModeling), "255");
    EXPECT_EQ(model.colors[model.faces[0].corners[2].color], (Color{0, 0, 255, 255}));

    const Path file = folder / "三角.QZB";
    boxes->AnswerPath(file);
    Click(SAVE, kModeling);
    Rest();
    Click(DELETE, kModeling);
    Rest();
    EXPECT_FALSE(model.faces[0].live);
    EXPECT_EQ(Text(SELECTION_COUNT, kModeling), "面     0 /    0");
    boxes->AnswerYes();
    boxes->AnswerPath(file);
    Click(LOAD, kModeling);
    Rest();
    ASSERT_EQ(CurrentBoneModel2D()->faces.size(), 1u);
    EXPECT_TRUE(CurrentBoneModel2D()->faces[0].live);
    EXPECT_EQ(Text(VERTEX_COUNT, kModeling), "頂点数      3");
}

// The key buttons on bone 1, whose untouched track holds a key at frame 0, and the drags of its key.
TEST_F(BoneModel2DScenario, TheMotionToolsAndKeyButtonsWorkOnTheSelectedBone) {
    constexpr const char* kMotion = "モーション";
    EnterEditor("２Ｄモデル", "ボーン");
    PickRow(NodeListControl::LIST, 0);
    Click(NodeListControl::ADD);
    ChooseSubMode(kMotion);
    ASSERT_EQ(Context().selectedBone, 1);
    const auto frames = [] {
        std::vector<int> keyFrames;
        for (const auto& key : CurrentBoneModel2D()->bones[1].tracks[0])
            keyFrames.push_back(key.frame);
        return keyFrames;
    };

    ScrubTo(10);
    Click("キー作成", kMotion);
    Click("角度(R)", kMotion);
    Drag(MouseButton::LEFT, OnView({200, 100}), OnView({220, 90}));
    Click("拡縮(G)", kMotion);
    Drag(MouseButton::LEFT, OnView({200, 100}), OnView({240, 120}));
    Rest();
    const Transform2D dragged = CurrentBoneModel2D()->bones[1].tracks[0][1].value;
    EXPECT_NEAR(dragged.rotation, 9.0f, 1e-3f);
    EXPECT_THAT(dragged.scale, IsAt(1.2f, 0.9f));
    EXPECT_EQ(Text(MotionTool::ROTATION, kMotion), "9.000");

    struct Step {
        int frame;
        const char* button;
        std::vector<int> frames;
    };
    for (const auto& [frame, button, after] :
         {Step{10, "コピー", {0, 10}}, Step{20, "貼り付け", {0, 10, 20}}, Step{20, "消去", {0, 10}},
          Step{10, "カット", {0}}, Step{30, "貼り付け", {0, 30}}}) {
        ScrubTo(frame);
        Click(button, kMotion);
        Rest();
        EXPECT_EQ(frames(), after) << button << " at " << frame;
    }
    EXPECT_EQ(CurrentBoneModel2D()->bones[1].tracks[0][1].value, dragged);

    // On the key timeline a middle drag of twelve pixels takes the key at the playhead four frames along, and
    // a double click makes a key.
    const Point from = OnTimeline(30);
    const Point to{from.x + 36, from.y};
    PressMouse(MouseButton::MIDDLE, from, kTimeline);
    MoveMouse(to, kTimeline);
    ReleaseMouse(MouseButton::MIDDLE, to, kTimeline);
    Rest();
    EXPECT_EQ(frames(), (std::vector<int>{0, 42}));
    EXPECT_EQ(CurrentBoneModel2D()->playhead.frame, 42);
    EXPECT_EQ(CurrentBoneModel2D()->bones[1].tracks[0][1].value, dragged);
    DoubleClick(OnTimeline(55), kTimeline);
    Rest();
    EXPECT_EQ(frames(), (std::vector<int>{0, 42, 55}));
}

// The front projection follows a left drag on the texture view; one for each face starts anew and stays put.
TEST_F(BoneModel2DScenario, TheTextureControlsMapAndReplace) {
    constexpr const char* kTexture = "テクスチャ";
    EnterEditor("２Ｄモデル", kModeling);
    Click("４角形", kModeling);
    // A projection or a tool that only the 3D editor offers shows on its greyed button.
    CurrentBoneModel2D()->groups[0].projection = UvProjection::SPHERE;
    UvCanvas().tool = UvTool::MOVE;
    ChooseSubMode(kTexture);
    EXPECT_TRUE(IsChecked(TextureControl::SPHERE, kTexture) && IsChecked(TextureControl::MOVE_UVS, kTexture));
    EXPECT_FALSE(IsChecked(TextureControl::FRONT, kTexture));
    const PolyGroup& group = CurrentBoneModel2D()->groups[0];

    boxes->AnswerOk();
    Click("入れ替え", kTexture);
    EXPECT_THAT(boxes->TakeMessages(), testing::ElementsAre(kNoTextureInEntryZero));
    boxes->AnswerPath(PutImage("green.png", {0, 255, 0}, {16, 16}));
    Click("追加", kTexture);
    Rest();
    PickRow(TextureControl::TEXTURES, 1, kTexture);
    boxes->AnswerPath(PutImage("red.png", {255, 0, 0}, {8, 8}));
    Click("入れ替え", kTexture);
    Rest();
    EXPECT_THAT(CurrentBoneModel2D()->textures[1].name, testing::EndsWith("red.png"));
    EXPECT_EQ(CurrentBoneModel2D()->textures[1].size, (Size{8, 8}));

    Click("正面( Ｚ方向 )", kTexture);
    Drag(MouseButton::LEFT, {40, 40}, {50, 60}, kTexture);
    Rest();
    EXPECT_THAT(group.projectionOffset, IsAt(0.05f, -0.1f));
    EXPECT_EQ(Text(TextureControl::OFFSET_X, kTexture), "X : 0.050");
    Click("各面単位", kTexture);
    Rest();
    EXPECT_EQ(group.projection, UvProjection::PER_FACE);
    EXPECT_THAT(group.projectionOffset, IsAt(0, 0));
    EXPECT_TRUE(IsChecked(TextureControl::PER_FACE, kTexture) && !IsChecked(TextureControl::FRONT, kTexture));
    const std::vector<Vec2> uvs = CurrentBoneModel2D()->uvs;
    Drag(MouseButton::LEFT, {40, 40}, {50, 60}, kTexture);
    EXPECT_EQ(CurrentBoneModel2D()->uvs, uvs);

    // Both buttons together stretch a front projection; the middle one pans the view by the texture's steps.
    Click("正面( Ｚ方向 )", kTexture);
    PressMouse(MouseButton::LEFT, {40, 40}, kTexture);
    PressMouse(MouseButton::RIGHT, {40, 40}, kTexture);
    MoveMouse({60, 30}, kTexture);
    ReleaseMouse(MouseButton::RIGHT, {60, 30}, kTexture);
    ReleaseMouse(MouseButton::LEFT, {60, 30}, kTexture);
    Rest();
    EXPECT_THAT(group.projectionOffset, IsAt(0, 0));
    EXPECT_THAT(group.projectionScale, IsAt(1.1f, 1.05f));
    EXPECT_EQ(Text(TextureControl::SCALE_X, kTexture), "X : 1.100");
    EXPECT_NE(CurrentBoneModel2D()->uvs, uvs);

    ASSERT_EQ(UvCanvas().scale, 1.0f);
    const Point offset = UvCanvas().offset;
    const Vec2 offsetBefore = group.projectionOffset;
    const Vec2 scaleBefore = group.projectionScale;
    Drag(MouseButton::MIDDLE, {40, 40}, {50, 60}, kTexture);
    Rest();
    EXPECT_EQ(UvCanvas().offset, (Point{offset.x + 10, offset.y + 20}));
    EXPECT_EQ(group.projectionOffset, offsetBefore);
    EXPECT_EQ(group.projectionScale, scaleBefore);
}

}  // namespace
}  // namespace qz
