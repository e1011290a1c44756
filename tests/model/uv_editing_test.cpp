/*
 * Checks the unwrapping of selected faces and groups and the arithmetic of dragging uvs. Unwrapped
 * uvs are read through the corners, by way of UvsOf, because an unwrap may renumber the uv table.
 * The drag functions need no model and are checked on single values.
 */
#include "model/uv_edit.h"
#include "model/uv_unwrap.h"
#include "support/matchers.h"
#include "support/sample_models.h"

namespace qz {
namespace {

using testing::ElementsAre;

std::vector<Vec2> UvsOf(const PolyModel& model, int face) {
    std::vector<Vec2> uvs;
    // at() throws for a corner whose uv index is out of range instead of reading past the table.
    for (const PolyFaceCorner& corner : model.faces[face].Corners())
        uvs.push_back(model.uvs.at(corner.uv));
    return uvs;
}

// Two unit squares side by side, x from 0 to 2 and y from 0 to 1, with normals that point along +Z or -Z.
PolyModel TwoSquares(float firstNormalZ, float secondNormalZ) {
    PolyModel model;
    AddFace(model, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    AddFace(model, {{1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}});
    // The normals are set by hand and need not agree with the squares; the corners of the second
    // face are pointed at entry 1.
    model.normals = {{0, 0, firstNormalZ}, {0, 0, secondNormalZ}};
    for (PolyFaceCorner& corner : model.faces[1].Corners())
        corner.normal = 1;
    return model;
}

std::bitset<kMaxPolygons> Faces(std::initializer_list<int> faces) {
    std::bitset<kMaxPolygons> selected;
    for (const int face : faces)
        selected.set(face);
    return selected;
}

TEST(UvUnwrap, ByPositionGivesTheSelectedFacesNewUvsAndKeepsTheOthers) {
    PolyModel model = TwoSquares(1, -1);
    model.uvs[4] = {0.3f, 0.7f};
    model.uvs.resize(20);  // Entries that no face uses.
    UnwrapSelectedFacesByPosition(model, Faces({0}));
    // A face along +Z runs mirrored, with u = 1 - x / 4, so x from 0 to 1 gives 1 to 0.75. The
    // divisor comes from the width of both squares, although only one is selected.
    EXPECT_THAT(UvsOf(model, 0), ElementsAre(IsAt(1, 1), IsAt(1, 0), IsAt(0.75f, 0), IsAt(0.75f, 1)));
    EXPECT_THAT(UvsOf(model, 1)[0], IsAt(0.3f, 0.7f));
    EXPECT_EQ(model.uvs.size(), 8);

    UnwrapSelectedFacesByPosition(model, Faces({0, 1}));
    EXPECT_THAT(UvsOf(model, 1), ElementsAre(IsAt(0.25f, 1), IsAt(0.25f, 0), IsAt(0.5f, 0), IsAt(0.5f, 1)));
    EXPECT_EQ(model.uvs.size(), 8);
}

TEST(UvUnwrap, ByNormalPutsEachSideOnItsOwnHalf) {
    PolyModel model = TwoSquares(1, -1);
    model.normals[0] = {1, 0, 0};
    UnwrapSelectedFacesByNormal(model, Faces({0, 1}));
    EXPECT_THAT(UvsOf(model, 0)[0], IsAt(0.5f, 0.5f));
    EXPECT_THAT(UvsOf(model, 1)[0], IsAt(0.75f, 0.5f));

    // Face 0 is not selected this time, so its new normal must have no effect.
    model.normals[0] = {0, 1, 0};
    UnwrapSelectedFacesByNormal(model, Faces({1}));
    EXPECT_THAT(UvsOf(model, 0)[0], IsAt(0.5f, 0.5f));
}

TEST(UvUnwrap, AroundTheAxisMakesTrianglesIntoQuadsAndBridgesTheSeam) {
    PolyModel model;
    // Around the axis the corners lie at 0.875, 0.125 and 0 of a turn; left so, the triangle would
    // stretch backwards over most of the texture.
    AddFace(model, {{1, 2, 1}, {-1, 0, 1}, {0, 0, 1}});
    AddFace(model, {{0, 1, 1}, {-1, 1, 0}, {-1, 0, 0}}, 1);
    const std::vector<Vec2> otherGroup = UvsOf(model, 1);
    UnwrapGroupAroundAxis(model, 0);
    ASSERT_EQ(model.faces[0].cornerCount, 4);
    EXPECT_EQ(model.faces[0].corners[3], model.faces[0].corners[0]);
    // The seam lies along +Z: the corners past it run on beyond 1.
    EXPECT_THAT(UvsOf(model, 0), ElementsAre(IsAt(0.875f, 0), IsAt(1.125f, 1), IsAt(1, 1), IsAt(0.875f, 0)));
    EXPECT_EQ(UvsOf(model, 1), otherGroup);
}

TEST(UvEdit, DragsMoveTurnAndScaleUvs) {
    // A drag of 100 along the size 128 and one of 50 along 64 both move by 1, so a unit is worth
    // 1.28 / size. An empty size leaves the uv alone.
    EXPECT_THAT(MovedUv({0.5f, 0.5f}, {100, -50}, {128, 64}), IsAt(1.5f, -0.5f));
    EXPECT_THAT(MovedUv({0.5f, 0.5f}, {100, 0}, {}), IsAt(0.5f, 0.5f));
    // A quarter turn: 180 units left at a scale of 1, or 90 down at a scale of 2.
    EXPECT_THAT(RotatedUv({1, 0.5f}, {-180, 0}, 1, {200, 100}), IsAt(0.5f, -0.5f));
    EXPECT_THAT(RotatedUv({1, 0.5f}, {0, 90}, 2, {200, 100}), IsAt(0.5f, -0.5f));
    // The turn is measured in pixels about (0.5, 0.5): half the height of 100 is 50, which is a
    // quarter of the width of 200.
    EXPECT_THAT(RotatedUv({0.5f, 1}, {-180, 0}, 1, {200, 100}), IsAt(0.75f, 0.5f));
    // 100 to the right stretches the distance from the centre by half, from 0.5 to 0.75; 100 down
    // halves it to 0.25.
    EXPECT_THAT(ScaledUv({1, 0}, {100, 100}, 1), IsAt(1.25f, 0.25f));
    EXPECT_THAT(ScaledUv({0.5f, 0.5f}, {100, 100}, 4), IsAt(0.5f, 0.5f));
}

TEST(UvEdit, DragsMoveAndScaleAPlanarProjection) {
    PolyGroup group;
    MoveProjection(group, {100, 20});
    ScaleProjection(group, {-100, 100});
    EXPECT_THAT(group.projectionOffset, IsAt(0.5f, -0.1f));
    EXPECT_THAT(group.projectionScale, IsAt(0.5f, 0.5f));
}

TEST(UvEdit, RotatingCornerUvsShiftsEachSelectedFaceByOne) {
    PolyModel model = TwoSquares(1, 1);
    model.faces[1].live = false;
    RotateCornerUvs(model, Faces({0, 1}));
    const auto uvIndices = [&](int face) {
        std::vector<int> indices;
        for (const PolyFaceCorner& corner : model.faces[face].Corners())
            indices.push_back(corner.uv);
        return indices;
    };
    // Each corner takes the index of the one before it, and the first takes the last one's.
    EXPECT_THAT(uvIndices(0), ElementsAre(3, 0, 1, 2));
    EXPECT_THAT(uvIndices(1), ElementsAre(4, 5, 6, 7));
}

TEST(UvEdit, EditsOnlyTheSelectedEntries) {
    Mesh mesh;
    mesh.uvs = {{0, 0}, {1, 1}};
    std::bitset<kMaxVertices> selected;
    selected.set(1);
    EditSelectedUvs(mesh, selected, [](Vec2 uv) { return uv + Vec2{1, 0}; });
    EXPECT_THAT(mesh.uvs, ElementsAre(IsAt(0, 0), IsAt(2, 1)));
}

}  // namespace
}  // namespace qz
