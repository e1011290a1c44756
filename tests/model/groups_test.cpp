/*
 * Checks how groups of faces are deleted, copied, added and mirrored, on meshes built in memory.
 * WithFacesInGroups makes bare faces that carry just a group number, enough for the tests that
 * renumber groups, while Cube makes real geometry for MirrorGroup. Refused edits are checked by
 * comparing the whole mesh with a copy taken before the call, so a partial change fails the test
 * too.
 */
#include "model/groups.h"

#include <gmock/gmock.h>

#include "model/normals.h"

namespace qz {
namespace {

using testing::ElementsAre;

Mesh WithFacesInGroups(std::initializer_list<int> groups, int groupCount) {
    Mesh mesh;
    // A new Mesh already has a group, so without this the group numbers would not match their
    // places in the list.
    mesh.groups.clear();
    for (int group = 0; group < groupCount; ++group)
        mesh.groups.push_back(NewPolyGroup(group));
    for (const int group : groups)
        mesh.faces.push_back({.group = group});
    return mesh;
}

std::vector<int> GroupsOfFaces(const Mesh& mesh) {
    std::vector<int> groups;
    for (const PolyFace& face : mesh.faces)
        groups.push_back(face.group);
    return groups;
}

TEST(DeleteGroup, TheFacesJoinTheGroupBeforeAndTheLaterGroupsMoveDown) {
    struct Case {
        int deleted;
        std::vector<int> groups;
        std::vector<std::string> names;
    };
    // The faces start in groups 0, 1 and 2. Deleting 1 sends its face to 0 and moves 2 down to 1.
    // Group 0 has none before it, so its face stays at 0, which is then the former group 1. The
    // names move with their groups and are not renumbered.
    for (const Case& test :
         {Case{0, {0, 0, 1}, {"グループ 1", "グループ 2"}}, Case{1, {0, 0, 1}, {"グループ 0", "グループ 2"}},
          Case{2, {0, 1, 1}, {"グループ 0", "グループ 1"}}}) {
        Mesh mesh = WithFacesInGroups({0, 1, 2}, 3);
        ASSERT_TRUE(DeleteGroup(mesh, test.deleted));
        EXPECT_EQ(GroupsOfFaces(mesh), test.groups) << test.deleted;
        std::vector<std::string> names;
        for (const PolyGroup& group : mesh.groups)
            names.push_back(group.name);
        EXPECT_EQ(names, test.names) << test.deleted;
    }
}

TEST(DeleteGroup, TheOnlyGroupStays) {
    Mesh mesh = WithFacesInGroups({0}, 1);
    const Mesh before = mesh;
    EXPECT_FALSE(DeleteGroup(mesh, 0));
    EXPECT_EQ(mesh, before);
}

TEST(CopyGroup, AppendsTheGroupUntilThereAreThirtyTwo) {
    Mesh mesh = WithFacesInGroups({}, 31);
    // The colour makes group 3 differ from a fresh group, so a copy that merely added a new one
    // would fail.
    mesh.groups[3].color = {1, 2, 3, 4};
    ASSERT_TRUE(CopyGroup(mesh, 3));
    EXPECT_EQ(mesh.groups[31], mesh.groups[3]);
    const Mesh full = mesh;
    EXPECT_FALSE(CopyGroup(mesh, 3));
    EXPECT_FALSE(AddGroup(mesh));
    EXPECT_EQ(mesh, full);
}

TEST(AddGroup, NamesTheNewGroupAfterItsNumber) {
    Mesh mesh;
    ASSERT_TRUE(AddGroup(mesh));
    EXPECT_EQ(mesh.groups[1], NewPolyGroup(1));
}

// Eight shared corners and six quads that face outwards.
PolyModelContent Cube() {
    PolyModelContent cube;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the corner number choose the sign of x, y and z: corner 3 is {1, 1,
        // -1}.
        cube.positions.push_back(
            {corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f});
        cube.weights.push_back({});
        cube.colors.push_back({});
        cube.uvs.push_back({0.1f * corner, 0.0f});
    }
    const int quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2},
                             {1, 3, 7, 5}, {2, 6, 7, 3}, {0, 1, 5, 4}};
    for (const auto& quad : quads) {
        PolyFace face{.cornerCount = 4};
        for (int corner = 0; corner < 4; ++corner) {
            const auto index = static_cast<uint16_t>(quad[corner]);
            // The second index is the normal. All corners share normal 0, while the other three
            // indices follow the corner number.
            face.corners[corner] = {index, 0, index, index};
        }
        cube.faces.push_back(face);
    }
    cube.normals.push_back({1, 0, 0});
    ComputeFaceNormals(cube);
    return cube;
}

TEST(MirrorGroup, AppendsAReflectedCopyThatFacesTheOtherWay) {
    PolyModelContent model = Cube();
    // Face 5 is not live and face 4 is in another group, so four of the six faces are copied and
    // the count goes from 6 to 10. Those four still touch all eight corners, hence 16 positions.
    model.faces[5].live = false;
    model.groups.push_back(NewPolyGroup(1));
    model.faces[4].group = 1;
    ASSERT_TRUE(MirrorGroup(model, 0));

    EXPECT_EQ(model.positions.size(), 16u);
    EXPECT_EQ(model.uvs.size(), 16u);
    EXPECT_EQ(model.weights.size(), 16u);
    EXPECT_THAT(model.normals, ElementsAre(Vec3{1, 0, 0}, Vec3{-1, 0, 0}));
    EXPECT_EQ(model.positions[8 + 3], (Vec3{-1, 1, -1}));
    ASSERT_EQ(model.faces.size(), 10u);
    // The first quad, {0, 2, 3, 1}, backwards and raised.
    const PolyFace& copy = model.faces[6];
    // A reflection turns the winding round, so the corners are listed in reverse to keep the copy
    // facing outwards. {1, 3, 2, 0} is raised by the 8 old vertices, and the normal index by the 1
    // old normal.
    EXPECT_THAT(copy.Corners(), ElementsAre(PolyFaceCorner{9, 1, 9, 9}, PolyFaceCorner{11, 1, 11, 11},
                                            PolyFaceCorner{10, 1, 10, 10}, PolyFaceCorner{8, 1, 8, 8}));
    // The normals that MirrorGroup left must equal those computed afresh from the reflected
    // corners.
    const PolyModelContent reflected = model;
    ComputeFaceNormals(model);
    for (size_t face = 6; face < model.faces.size(); ++face)
        EXPECT_EQ(reflected.faces[face].normal, model.faces[face].normal) << face;
    EXPECT_EQ(model.faces[6].normal, (Vec3{0, 0, -1}));
}

TEST(MirrorGroup, AWholeCubeGivesSixteenVerticesAndTwelveQuads) {
    PolyModelContent model = Cube();
    ASSERT_TRUE(MirrorGroup(model, 0));
    EXPECT_EQ(model.positions.size(), 16u);
    EXPECT_EQ(model.faces.size(), 12u);
    for (int face = 0; face < 6; ++face) {
        const Vec3 original = model.faces[face].normal;
        EXPECT_EQ(model.faces[6 + face].normal, (Vec3{-original.x, original.y, original.z})) << face;
    }
}

TEST(MirrorGroup, IsRefusedWhenTheModelCouldNotHoldTheCopy) {
    PolyModelContent fewFaces = Cube();
    // Twice this number is over kMaxVertices. The faces still use just eight of the vertices, so
    // the refusal shows that the unused ones count too.
    fewFaces.positions.resize(kMaxVertices / 2 + 1);
    fewFaces.weights.resize(fewFaces.positions.size());
    PolyModelContent manyFaces = Cube();
    // Five places are left for six copies. The faces added here are not live, yet they take up
    // room.
    manyFaces.faces.resize(kMaxPolygons - 5, PolyFace{.live = false});
    PolyModelContent manyNormals = Cube();
    manyNormals.normals.resize(kMaxVertices / 2 + 1);
    for (PolyModelContent* model : {&fewFaces, &manyFaces, &manyNormals}) {
        const PolyModelContent before = *model;
        EXPECT_FALSE(MirrorGroup(*model, 0));
        EXPECT_EQ(*model, before);
    }
}

}  // namespace
}  // namespace qz
