/*
 * Takes one model through the whole modeling and texturing route: a cube is made, moved, extruded,
 * mirrored, split into two groups, textured on one of them, saved and loaded again. The steps
 * build on each other, so ASSERT guards the ones that later steps index into or measure by.
 * Positions for drags and looks are worked out from the model itself, through InFront, OnCanvas
 * and TopOfGroup, so they do not rely on the cube's size.
 */
#include "resources/groups.h"
#include "resources/modeling_3d.h"
#include "resources/texture_3d.h"
#include "shell/editor_tools.h"
#include "shell/uv_canvas.h"
#include "shell/views.h"
#include "support/matchers.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

constexpr int kFront = 1;
constexpr const char* kPalette = "モデリング";
constexpr const char* kGroups = "グループ";
constexpr const char* kTextures = "テクスチャ";
const std::string kOpenQzp = "読み込み ( QZP )";
const std::string kSaveQzp = "　保存　  ( QZP )";

class TexturedModel : public Scenario {
protected:
    // Ten pixels to a unit in the flat views, which look at the origin.
    void SetUp() override {
        Scenario::SetUp();
        EnterEditor("３Ｄモデル", "モデリング");
        for (View& view : std::span(Views().views).subspan(kFront)) {
            view.pan = {};
            view.zoom = 0.25f;
        }
        Rest();
    }

    static PolyModel& Model() { return *CurrentPolyModel(); }
    static Point InFront(float x, float y) { return OrthoToScreen(Views().views[kFront], {x, y, 0}); }

    void DragInFront(Vec2 from, Vec2 to) {
        Drag(MouseButton::LEFT, InFront(from.x, from.y), InFront(to.x, to.y), "Front");
        Rest();
    }

    // Where the canvas shows this UV of the current texture.
    static Point OnCanvas(Vec2 uv) {
        const UvCanvasState& canvas = UvCanvas();
        const Size texture = Model().textures[Context().currentTexture].size;
        return {canvas.offset.x + TruncateToInt(static_cast<float>(texture.width) * canvas.scale * uv.x),
                canvas.offset.y + TruncateToInt(static_cast<float>(texture.height) * canvas.scale * uv.y)};
    }

    // The middle of the highest face of this group, which the camera of the main view looks down on.
    static Vec3 TopOfGroup(int group) {
        // Stays empty until a live face of the group turns up, and a group without one gives the
        // origin. The middle of a face is the mean of its corners, and the face with the highest
        // middle wins.
        std::optional<Vec3> front;
        for (const PolyFace& face : Model().faces) {
            // Faces that are not live still take up places in the list and must not be counted.
            if (!face.live || face.group != group)
                continue;
            Vec3 middle{};
            for (const PolyFaceCorner& corner : face.Corners())
                middle = middle + Model().positions[corner.vertex] * (1.0f / face.cornerCount);
            if (!front || middle.y > front->y)
                front = middle;
        }
        return front.value_or(Vec3{});
    }
};

TEST_F(TexturedModel, ACubeIsShapedMirroredTexturedSavedAndReopened) {
    Activate("Front");
    Click(ModelingControl::CUBE, kPalette);
    Rest();
    ASSERT_EQ(LiveFaceCount(Model()), 6);
    // The furthest any vertex lies from the origin in x or y. The bands and drags below are sized
    // by it.
    float reach = 0;
    for (const Vec3& position : Model().positions)
        reach = std::max({reach, std::abs(position.x), std::abs(position.y)});
    ASSERT_GT(reach, 0.5f);

    // A fresh face selection, taken by a band round the whole cube.
    Click(ModelingControl::SELECT_VERTICES, kPalette);
    Click(ModelingControl::SELECT_FACES, kPalette);
    ASSERT_TRUE(Selection().faces.none());
    DragInFront({-reach - 1, reach + 1}, {reach + 1, -reach - 1});
    EXPECT_EQ(Selection().faces.count(), 6u);

    PressKey(Key::T);
    const Vec3 corner = Model().positions[0];
    // No vertex had an x below -reach, so after moving by reach + 2 the cube starts at x 2 or
    // beyond. It is then clear of x 0, and its mirror image on the left cannot overlap it.
    DragInFront({0, 0}, {reach + 2, 0});
    EXPECT_THAT(Model().positions[0], IsAt(corner.x + reach + 2, corner.y, corner.z));

    Click(ModelingControl::EXTRUDE, kPalette);
    Rest();
    // Each of the 6 selected faces stays and gains 4 sides: 6 + 6 * 4 = 30.
    EXPECT_EQ(LiveFaceCount(Model()), 30);

    Click("鏡面", kGroups);
    Rest();
    EXPECT_EQ(LiveFaceCount(Model()), 60);
    // The selection passes to the mirrored half, which is what the next click puts into a group of
    // its own. That adds no faces: the two groups hold 30 each, 60 together.
    EXPECT_EQ(Selection().faces.count(), 30u);
    Click("コピー", kGroups);
    Rest();
    Type(GroupControl::NAME, "左", kGroups);
    Click("決定", kGroups);
    Rest();
    EXPECT_THAT(Rows(GroupControl::LIST, kGroups),
                testing::ElementsAre(" 0 : グループ 0 ( 30 )", " 1 : 左 ( 30 )"));

    ChooseSubMode("テクスチャ");
    EXPECT_EQ(Context().currentGroup, 1);
    boxes->AnswerPath(PutImage("red.png", {255, 0, 0}, {16, 16}));
    Click("追加", kTextures);
    Rest();
    PickRow(GroupControl::TEXTURE, 1, kGroups);
    // No Rest may come between this click and the next, since the case under test is a texture
    // list that has not been refreshed yet.
    Click("決定", kGroups);
    // The texture list, not yet showing the group's new texture, does not take it back.
    Click("正面( Ｚ方向 )", kTextures);
    Rest();
    EXPECT_EQ(Model().groups[1].texture, 1);
    EXPECT_EQ(Model().groups[1].projection, UvProjection::FRONT);
    EXPECT_EQ(Context().currentTexture, 1);
    EXPECT_THAT(SelectedRows(TextureControl::TEXTURES, kTextures), testing::ElementsAre(1));

    // The UVs at one corner of the left half, moved right on the canvas.
    Click("頂点選択(E)", kTextures);
    Rest();
    // Points at the first face of the left half. It is used again after the band drag, which is
    // fine as selecting does not change the list of faces.
    const auto first = std::ranges::find(Model().faces, 1, &PolyFace::group);
    ASSERT_NE(first, Model().faces.end());
    const Point point = OnCanvas(Model().uvs[first->corners[0].uv]);
    Drag(MouseButton::LEFT, {point.x - 3, point.y - 3}, {point.x + 3, point.y + 3}, kTextures);
    ASSERT_TRUE(Selection().uvs[first->corners[0].uv]);
    // A copy of the UVs before the move, to compare with afterwards.
    const std::vector<Vec2> projected = Model().uvs;
    Click("移動(T)", kTextures);
    Drag(MouseButton::LEFT, {100, 100}, {140, 100}, kTextures);
    Rest();
    EXPECT_NE(Model().uvs, projected);

    // Copies just the content that a file keeps. The name is set by hand because the loaded model
    // carries the name of its file.
    PolyModelContent made = Model();
    FileMenu(kSaveQzp, folder / "箱.QZP");
    made.name = "箱.QZP";
    ChooseMenu({"ファイル", "新規作成"});
    Rest();
    // The model has to be empty here, or the comparison after loading would prove nothing.
    EXPECT_EQ(LiveFaceCount(Model()), 0);
    FileMenu(kOpenQzp, folder / "箱.QZP");
    Rest();
    EXPECT_EQ(static_cast<const PolyModelContent&>(Model()), made);
    const Rgba shown = LookAt(TopOfGroup(1));
    EXPECT_TRUE(shown.r > 100 && shown.g < 50 && shown.b < 50) << int(shown.r) << " " << int(shown.g);
    // The right half never got the texture, so it must show clearly more green than the red half
    // may.
    const Rgba untextured = LookAt(TopOfGroup(0));
    EXPECT_GT(untextured.g, 50);
}

}  // namespace
}  // namespace qz
