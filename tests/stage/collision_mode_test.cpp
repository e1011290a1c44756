/*
 * Plays the collision mode as a user would: walls are laid out with the mouse, the player walks
 * against them, and a map is saved and read back. World points are projected to the screen to find
 * where to click, so the drags depend on the camera and on the wall height. Results are read from
 * the control texts, the scene's collision map and the player's position. The setup leaves only
 * character 0 in the scene.
 */
#include "resources/collision_mode.h"

#include "model/formats/qzp.h"
#include "render/camera.h"
#include "shell/folders.h"
#include "shell/views.h"
#include "stage/collision/test_characters.h"
#include "support/pixels.h"
#include "support/sample_models.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using testing::ElementsAre;
using enum MouseButton;

class CollisionMode : public Scenario {
protected:
    void SetUp() override {
        Scenario::SetUp();
        Click("コリジョン");
        // The others stand anywhere, and would be in the way.
        for (int slot = 1; slot < 5; ++slot)
            CurrentScene().polyModels[slot].reset();
        // A frame has to pass before the tests rely on the scene without those models.
        Pass();
    }

    static CollisionMap& Map() { return CurrentScene().collisionMap; }

    static Point OnScreen(Vec3 point) {
        const Vec3 at = Projector(GetCamera(), MainView().clientSize)(point);
        return {TruncateToInt(at.x), TruncateToInt(at.y)};
    }

    // With this tool, from over the wall that stands there.
    void DragWall(const char* tool, Vec3 wall, Point by = {}) {
        Click(tool);
        // Aims at the top of the wall, not its foot, since the tool picks what lies under the
        // mouse.
        const Point from = OnScreen({wall.x, Trial().wallHeight, wall.z});
        MoveMouse(from);
        // Lets a frame see the mouse over the wall before the button goes down.
        Pass();
        Drag(LEFT, from, {from.x + by.x, from.y + by.y});
    }

    void Walk(Key key, int frames) {
        HoldKey(key);
        Pass(frames);
        ReleaseKey(key);
    }
};

TEST_F(CollisionMode, WallsAreLaidOutWithTheMouseAndHoldThePlayerBack) {
    Click("壁( 立方体 )");
    EXPECT_EQ(Text(WallControl::NUMBER), "No : ? / ? / 100");
    Click("追加");
    // Ten pixels make one unit, and up on the screen is +z: (150, -100) takes the wall from the
    // origin to (15, 0, 10).
    DragWall("移動", {}, {150, -100});
    DragWall("回転", {15, 0, 10}, {100, -50});
    // Shrinking stops at 0.1, however far the drag goes. The next one adds 39 pixels at 0.1 each,
    // which gives the 4.00 read below.
    DragWall("拡大", {15, 0, 10}, {-300, 0});
    EXPECT_FLOAT_EQ(Map().boxes[0].size, 0.1f);
    DragWall("拡大", {15, 0, 10}, {39, 0});
    DragWall("複製", {15, 0, 10});
    // The copy lies exactly on its original, so one of the two is moved 30 units left, to x = -15,
    // before the texts are read.
    DragWall("移動", {15, 0, 10}, {-300, 0});
    Rest();
    EXPECT_EQ(Text(WallControl::NUMBER), "No : 1 / 2 / 100");
    EXPECT_EQ(Text(WallControl::X), "Ｘ : -15.00");
    EXPECT_EQ(Text(WallControl::ANGLE), "角度 : 30.00");
    EXPECT_EQ(Text(WallControl::SIZE), "サイズ : 4.00");
    DragWall("消去", {-15, 0, 10});
    Rest();
    EXPECT_EQ(Text(WallControl::NUMBER), "No : 1 / 1 / 100") << "the selection is a wall that is left";
    ASSERT_EQ(Map().boxes.size(), 1u);
    EXPECT_THAT(Map().boxes[0].center, IsAt(15, 0, 10));

    Click("壁( 円 )");
    // A new wall appears where the player stands, so the circle is grabbed at (-10, 0, 0) and then
    // dragged to z = 14.
    CurrentScene().polyModels[0]->placement.position = {-10, 0, 0};
    Click("追加");
    DragWall("移動", {-10, 0, 0}, {0, -140});
    DragWall("拡大", {-10, 0, 14}, {10, 0});
    Walk(Key::UP, 40);
    // The player's edge, not its centre, meets the circle of radius 6, so its own radius is taken
    // off as well.
    EXPECT_NEAR(PlayerPosition().z, 14 - 6 - Trial().characters[0].radius, 0.25f);

    Click("最大移動範囲");
    Type("左", "-18.5");
    Click("決定");
    // Takes the circle out of the way, so that only the limit can stop the walk to the left.
    Map().circles[0].center.z = 25;
    Walk(Key::LEFT, 30);
    EXPECT_FLOAT_EQ(PlayerPosition().x, -18.5f + Trial().characters[0].radius);
}

TEST_F(CollisionMode, AMapComesBackWithItsGroundAndBackground) {
    PolyModel slope;
    AddFace(slope, {{-30, 0, 0}, {-30, 15, 30}, {30, 15, 30}, {30, 0, 0}});
    FileMenu("３Ｄコリジョン 読み込み ( QZP )", folder.Put("slope.QZP", *WriteQzp(slope)));
    FileMenu("背景表示用 読み込み ( QZP )", folder.Put("tree.QZP", *WriteQzp(SquareModel({20, 10, -10}, 4))));
    Walk(Key::UP, 20);
    // The slope rises 15 over a depth of 30, so 4 units along z lift the player by 2.
    EXPECT_THAT(PlayerPosition(), IsAt(0, 2, 4));
    // A full map tests saving at the limit, and makes adding and copying fail further down.
    Map().boxes.resize(kMaxWalls, {.center = {25, 0, 25}});
    const Path file = folder / "stage.QZC";
    FileMenu("　保存　  ( QZC )", file);
    const CollisionMap saved = Map();

    // The other characters stand anywhere, and must not hide the tree.
    const auto clearTheTree = [] {
        for (int character = 1; character < CountOf(Trial().characters); ++character) {
            if (PolyModel* model = RecordIn(CurrentScene().polyModels, character))
                model->placement.position = {-100, 0, -100};
        }
    };
    ChooseMenu({"ファイル", "新規作成"});
    EXPECT_TRUE(Map().boxes.empty());
    clearTheTree();
    const Rgba without = LookAt({20, 10, -10});
    FileMenu("読み込み ( QZC )", file);
    EXPECT_EQ(Map(), saved);
    clearTheTree();
    EXPECT_NE(LookAt({20, 10, -10}), without);
    EXPECT_FLOAT_EQ(Trial().wallHeight, 18);

    Click("壁( 立方体 )");
    // Clears away earlier boxes, so that the list below holds just the two refusals.
    boxes->Take();
    boxes->AnswerOk();
    Click("追加");
    boxes->AnswerOk();
    DragWall("複製", {25, 0, 25});
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kCannotAddBox, kCannotAddBox));

    FileMenu("背景表示用 読み込み ( QZP )", folder / "tree.QZP");
    // Without the character file, entering the mode again ends in a message. The background just
    // read and the active character must both be gone afterwards.
    std::filesystem::remove(Folders().data / kTestCharacterFile);
    boxes->AnswerOk();
    Click("コリジョン", "編集モード");
    Pass();
    Click("エフェクト");
    EXPECT_EQ(Context().layer, 0);
    EXPECT_FALSE(CurrentScene().polyModels[kFirstCollisionModelSlot] || Trial().characters[0].active);
}

}  // namespace
}  // namespace qz
