/*
 * Tests the 2D mesh edits directly on a BoneModel2D and its SelectionBuffers, with no window or
 * scenario. Adding a primitive or a free polygon has to keep positions, uvs, colours and selection
 * in step, and must leave a full model as it was. The drag edits change only selected vertices,
 * and each one starts from the positions that the one before it left.
 */
#include "editor2d/modeling/mesh_edits_2d.h"

#include <cmath>

#include <gmock/gmock.h>

#include "support/matchers.h"

namespace qz {
namespace {

using testing::ElementsAre;

TEST(MeshEdits2D, APrimitiveIsTheOnlySelectionAndEachCornerHasEntriesOfItsOwn) {
    BoneModel2D model;
    SelectionBuffers selection;
    ASSERT_TRUE(AddPrimitive2D(model, selection, Primitive2D::SQUARE, 5));
    ASSERT_TRUE(AddPrimitive2D(model, selection, Primitive2D::CIRCLE, 0));
    EXPECT_EQ(model.faces.size(), 17u);
    // The square has 4 corners and the circle 16 slices of 3, which makes 52 entries. The last
    // vertex is therefore 51, and the last face is 16, after the square's face 0.
    EXPECT_EQ(model.positions.size(), 4u + 16u * 3u);
    EXPECT_EQ(model.uvs.size(), model.positions.size());
    EXPECT_EQ(model.colors.size(), model.positions.size());
    EXPECT_EQ(model.faces[0].group, 0) << "a group that does not exist";
    EXPECT_FALSE(selection.faces[0] || selection.vertices[0]);
    EXPECT_TRUE(selection.faces[16] && selection.vertices[51]);
    // The first slice runs clockwise from the top, and the square spans the texture.
    EXPECT_THAT(model.positions[4], IsAt(0, -32));
    // The angle is a sixteenth of a turn in radians, so with a radius of 32 the x is about 12.25.
    EXPECT_THAT(model.positions[5].x, testing::FloatNear(32.0f * std::sin(0.3926991f), 1e-4f));
    EXPECT_THAT(model.uvs[2], IsAt(1, 1));
}

TEST(MeshEdits2D, NothingIsAddedToAFullModel) {
    BoneModel2D model;
    // One place is left: the triangle's single face takes it, and the square and the free polygon
    // then find none.
    model.faces.resize(kMaxPolygons - 1);
    SelectionBuffers selection;
    selection.faces[0] = true;
    EXPECT_TRUE(AddPrimitive2D(model, selection, Primitive2D::TRIANGLE, 0));
    const BoneModel2D full = model;
    EXPECT_FALSE(AddPrimitive2D(model, selection, Primitive2D::SQUARE, 0));
    const std::array<Vec2, 3> points{};
    EXPECT_FALSE(AppendFreePolygon2D(model, selection, points, 0));
    EXPECT_EQ(model, full);
}

TEST(MeshEdits2D, AFreePolygonHasValidUvsAndIsSelectedAsTheModeSays) {
    BoneModel2D model;
    SelectionBuffers selection;
    selection.faceSelectMode = false;
    const std::array<Vec2, 3> points{{{0, -32}, {32, 32}, {-32, 32}}};
    ASSERT_TRUE(AppendFreePolygon2D(model, selection, points, 0));
    for (const PolyFaceCorner& corner : model.faces[0].Corners())
        EXPECT_LT(corner.uv, model.uvs.size());
    // The uvs stretch the polygon's bounding box over the texture: x and y both run from -32 to 32
    // here, so (0, -32) becomes (0.5, 0).
    EXPECT_THAT(model.uvs, ElementsAre(IsAt(0.5f, 0), IsAt(1, 1), IsAt(0, 1)));
    EXPECT_TRUE(selection.vertices[0] && selection.vertices[2] && !selection.faces[0]);
    EXPECT_TRUE(model.weights[1].automatic);
}

// The table grows by a white only when it holds none; the corners take its last one.
TEST(MeshEdits2D, AFreePolygonSharesTheLastWhite) {
    constexpr Color kRed2D{255, 0, 0, 255};
    constexpr Color kWhite{255, 255, 255, 255};
    const std::array<Vec2, 3> points{{{0, -32}, {32, 32}, {-32, 32}}};
    struct Case {
        std::vector<Color> colors;
        std::vector<Color> after;
        uint16_t shared;
    };
    for (const auto& [colors, after, shared] :
         {Case{{}, {kWhite}, 0}, Case{{kRed2D}, {kRed2D, kWhite}, 1},
          Case{{kWhite, kRed2D, kWhite, kRed2D}, {kWhite, kRed2D, kWhite, kRed2D}, 2}}) {
        BoneModel2D model;
        model.colors = colors;
        SelectionBuffers selection;
        ASSERT_TRUE(AppendFreePolygon2D(model, selection, points, 0));
        EXPECT_EQ(model.colors, after);
        for (const PolyFaceCorner& corner : model.faces[0].Corners())
            EXPECT_EQ(corner.color, shared) << colors.size();
    }
}

TEST(MeshEdits2D, DragsTurnAndScaleAboutThePivot) {
    BoneModel2D model;
    model.positions = {{10, 0}, {4, 4}, {50, 50}};
    model.weights.resize(3);
    SelectionBuffers selection;
    selection.vertices[0] = selection.vertices[1] = true;

    RotateSelectedVertices2D(model, selection, {0, 0}, {7, 7});
    EXPECT_THAT(model.positions[0], IsAt(10, 0)) << "equal movement both ways";
    // The turn is half a degree for each pixel of x less y: (0 - 180) / 2 is -90 degrees, which
    // takes (10, 0) to (0, -10) and (4, 4) to (4, -4).
    RotateSelectedVertices2D(model, selection, {0, 0}, {0, 180});
    EXPECT_THAT(model.positions[0], IsAt(0, -10));

    // A drag of 100 scales x by 1.5 and y by 0.5. Vertex 0 lies (-4, -6) from the pivot, which
    // becomes (-6, -3), and so it lands on (-2, -7).
    ScaleSelectedVertices2D(model, selection, {4, -4}, {100, 100});
    EXPECT_THAT(model.positions[1], IsAt(4, -4)) << "the vertex at the pivot";
    EXPECT_THAT(model.positions[0], IsAt(-2, -7));

    // Vertex 2 was not selected, so it has kept its place through all the drags.
    MoveSelectedVertices2D(model, selection, {3, -1});
    EXPECT_THAT(model.positions[2], IsAt(50, 50));
    EXPECT_THAT(model.positions[1], IsAt(7, -5));
}

}  // namespace
}  // namespace qz
