#include "render/logical_screen.h"
#include "resources/groups.h"
#include "resources/modeling_3d.h"
#include "resources/node_list.h"
#include "resources/rigging.h"
#include "resources/texture_2d.h"
#include "shell/context.h"
#include "shell/key_timeline_picture.h"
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

}  // namespace
}  // namespace qz
