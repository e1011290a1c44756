/*
 * Runs the mesh edits on small models and checks the faces, the tables they index and the
 * selection afterwards. Models are built either with AddFace, where each face has vertices of its
 * own, or with SharedModel, where faces share them. An edit takes the model and a selection, whose
 * mode decides whether faces or vertices count, and reports whether it changed the model and which
 * message it gives. Merging of faces is also compared with a slow, plain version written here.
 * Many edits only mark a face as not live, so face indices stay valid until the model is
 * optimized.
 */
#include "editor3d/modeling/mesh_operations.h"

#include <functional>
#include <random>

#include "model/normals.h"
#include "resources/mesh_edits.h"
#include "resources/messages.h"
#include "support/matchers.h"
#include "support/sample_models.h"

namespace qz {
namespace {

using testing::ElementsAre;

// Binding to the base type makes == compare the content alone, without what PolyModel adds to it.
const PolyModelContent& Content(const PolyModel& model) {
    return model;
}

// Goes through the vertex indices, so faces with different vertices at the same places give equal
// lists.
std::vector<Vec3> CornerPositions(const PolyModel& model, const PolyFace& face) {
    std::vector<Vec3> positions;
    for (const PolyFaceCorner& corner : face.Corners())
        positions.push_back(model.positions[corner.vertex]);
    return positions;
}

std::vector<int> CornerVertices(const PolyFace& face) {
    std::vector<int> vertices;
    for (const PolyFaceCorner& corner : face.Corners())
        vertices.push_back(corner.vertex);
    return vertices;
}

// Dead faces are listed too, so a flag's place in the list is the face's index.
std::vector<bool> LiveFlags(const PolyModel& model) {
    std::vector<bool> flags;
    for (const PolyFace& face : model.faces)
        flags.push_back(face.live);
    return flags;
}

std::vector<int> GroupsOf(const PolyModel& model) {
    std::vector<int> groups;
    for (const PolyFace& face : model.faces)
        groups.push_back(face.group);
    return groups;
}

// Faces over shared vertices, given by their indices. Each vertex has a colour, a UV and a weight of its own.
PolyModel SharedModel(std::vector<Vec3> positions, std::initializer_list<std::vector<int>> faces) {
    PolyModel model;
    model.positions = std::move(positions);
    for (int vertex = 0; vertex < CountOf(model.positions); ++vertex) {
        // Each table entry carries its vertex's number, as the bone, the red part or the u value.
        // After an edit this number tells where an entry was copied from.
        model.weights.push_back({.boneA = static_cast<uint16_t>(vertex), .weight = 1.0f, .automatic = false});
        model.colors.push_back({static_cast<float>(vertex), 0, 0, 255});
        model.uvs.push_back({static_cast<float>(vertex), 0});
    }
    for (const std::vector<int>& corners : faces) {
        PolyFace& face = model.faces.emplace_back();
        for (const int vertex : corners) {
            const auto index = static_cast<uint16_t>(vertex);
            // One index serves all three tables because they were filled in step above. A face
            // must be given no more corners than its array holds, as this is not checked.
            face.corners[face.cornerCount++] = {.vertex = index, .color = index, .uv = index};
        }
    }
    return model;
}

// Two unit squares side by side, the left one from x = 0 to 1, the right one from 1 to 2.
PolyModel TwoSquares() {
    // Vertices 2 and 3 form the shared edge. The faces pass along it in opposite directions, 2 to
    // 3 and 3 to 2, so both face the same way.
    return SharedModel({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {2, 1, 0}, {2, 0, 0}},
                       {{0, 1, 2, 3}, {3, 2, 4, 5}});
}

SelectionBuffers FacesSelected(std::initializer_list<int> faces) {
    // The select mode keeps its default here, while VerticesSelected turns face selection off.
    // Edits that need face mode refuse the latter.
    SelectionBuffers selection;
    for (const int face : faces)
        selection.faces[face] = true;
    return selection;
}

SelectionBuffers VerticesSelected(std::initializer_list<int> vertices) {
    SelectionBuffers selection{.faceSelectMode = false};
    for (const int vertex : vertices)
        selection.vertices[vertex] = true;
    return selection;
}

TEST(MeshOperations, DeleteLeftHalfKeepsWhatReachesRightOfTheMiddle) {
    PolyModel model;
    // A face stays if any corner has x above 0. The second reaches 0.5 and stays, while the third
    // lies wholly on x = 0 and goes.
    AddFace(model, {{-2, 0, 0}, {-2, 1, 0}, {-1, 1, 0}});
    AddFace(model, {{-2, 0, 0}, {-2, 1, 0}, {0.5f, 1, 0}});
    AddFace(model, {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}});
    AddFace(model, {{1, 0, 0}, {1, 1, 0}, {2, 1, 0}});
    SelectionBuffers selection = FacesSelected({1, 3});
    selection.vertices[4] = true;

    EXPECT_TRUE(DeleteLeftHalf(model, selection).changed);
    EXPECT_THAT(LiveFlags(model), ElementsAre(false, true, false, true));
    // The selection is emptied even though both selected faces are still live.
    EXPECT_TRUE(selection.faces.none() && selection.vertices.none());
}

TEST(MeshOperations, FlippingTwiceGivesTheFaceBack) {
    PolyModel model;
    AddFace(model, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    AddFace(model, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    AddFace(model, {{0, 0, 0}, {0, 1, 0}});
    // Flipping makes the face normals anew, so they must be computed before the copy is taken;
    // otherwise two flips would not compare equal to it.
    ComputePolyModelNormals(model);
    // A mark on the first place of the line. Its two corners swap vertices when flipped, but the
    // mark must not move with them.
    model.faces[2].corners[0].normal = 7;
    const PolyModel before = model;
    const SelectionBuffers selection = FacesSelected({0, 1, 2});

    EXPECT_TRUE(FlipSelectedFaces(model, selection).changed);
    EXPECT_THAT(CornerVertices(model.faces[0]), ElementsAre(2, 1, 0));
    EXPECT_EQ(model.faces[0].corners[0].color, 2);
    EXPECT_EQ(model.faces[0].corners[0].uv, 2);
    EXPECT_THAT(CornerVertices(model.faces[1]), ElementsAre(6, 5, 4, 3));
    EXPECT_THAT(model.faces[0].normal, IsAt(0, 0, 1));
    // Only the face's own normal is made anew: a line keeps the normal index of each place.
    EXPECT_THAT(CornerVertices(model.faces[2]), ElementsAre(8, 7));
    EXPECT_EQ(model.faces[2].corners[0].normal, 7);

    FlipSelectedFaces(model, selection);
    EXPECT_TRUE(model.faces == before.faces);
    // With vertices selected there is no face to flip, so nothing changes.
    EXPECT_FALSE(FlipSelectedFaces(model, VerticesSelected({0, 1, 2})).changed);
}

TEST(MeshOperations, BreakingAFaceLeavesAPointAtEachCorner) {
    PolyModel model;
    AddFace(model, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, 3);

    EXPECT_TRUE(BreakSelectedFaces(model, FacesSelected({0})).changed);
    // The first point takes the place of the quad and three more are appended. They keep the
    // quad's vertices 0 to 3 and its group.
    ASSERT_EQ(model.faces.size(), 4u);
    for (int face = 0; face < 4; ++face) {
        EXPECT_EQ(model.faces[face].cornerCount, 1);
        EXPECT_EQ(model.faces[face].corners[0].vertex, face);
        EXPECT_EQ(model.faces[face].group, 3);
    }
}

TEST(MeshOperations, ExtrudingAQuadRaisesACapOverAWall) {
    PolyModel model = SquareModel({0, 0, 0}, 2);
    // A weight unlike the others shows that vertex 5, the raised copy of vertex 1, takes its
    // weight from there.
    model.weights[1] = {.boneA = 5, .weight = 1.0f};
    SelectionBuffers selection = FacesSelected({0});
    for (int vertex = 0; vertex < 4; ++vertex)
        selection.vertices[vertex] = true;

    EXPECT_TRUE(ExtrudeSelectedFaces(model, selection, 0.5f).changed);
    ASSERT_EQ(model.positions.size(), 8u);
    ASSERT_EQ(model.faces.size(), 5u);
    // The square faces the front, so the cap comes a unit towards the viewer.
    EXPECT_THAT(CornerVertices(model.faces[0]), ElementsAre(4, 5, 6, 7));
    // The amount 0.5 moves the cap from z = 0 to z = -1 on this square of side 2, so it is not a
    // distance in model units.
    EXPECT_THAT(model.positions[4], IsAt(-1, -1, -1));
    EXPECT_EQ(model.weights[5], model.weights[1]);
    EXPECT_TRUE(selection.faces[0]);
    // The selection moves from the base to the cap, so a further extrusion would go on from there.
    for (int vertex = 0; vertex < 8; ++vertex)
        EXPECT_EQ(selection.vertices[vertex], vertex >= 4) << vertex;

    const PolyFace& side = model.faces[1];
    // The wall over the edge from i to i + 1 has the corners i, i + 1, and then their raised
    // copies i + 5 and i + 4. The last wall wraps round to vertex 0. Raised corners use the colour
    // and UV of the corner below.
    EXPECT_THAT(CornerVertices(side), ElementsAre(0, 1, 5, 4));
    EXPECT_EQ(side.corners[2].color, 1);
    EXPECT_EQ(side.corners[3].uv, 0);
    EXPECT_THAT(CornerVertices(model.faces[4]), ElementsAre(3, 0, 4, 7));
    EXPECT_TRUE(std::ranges::all_of(model.faces, &PolyFace::IsSurface));
}

TEST(MeshOperations, ExtrusionPassesOverFacesWithoutADirection) {
    PolyModel model;
    // Three corners in a row span no area and a line has only two corners, so neither face has a
    // normal to be raised along.
    AddFace(model, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    AddFace(model, {{0, 0, 0}, {0, 1, 0}});
    const PolyModel before = model;
    SelectionBuffers selection = FacesSelected({0, 1});

    EXPECT_FALSE(ExtrudeSelectedFaces(model, selection, 1.0f).changed);
    EXPECT_TRUE(Content(model) == Content(before));
}

TEST(MeshOperations, SplittingCutsQuadsAndNamesATriangleOnce) {
    PolyModel model;
    AddFace(model, {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}}, 2);
    AddFace(model, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    AddFace(model, {{4, 0, 0}, {4, 2, 0}, {6, 2, 0}, {6, 0, 0}}, 1);
    AddFace(model, {{7, 0, 0}, {7, 1, 0}, {8, 1, 0}});
    model.colors[1] = {1, 2, 3, 4};
    SelectionBuffers selection = FacesSelected({0, 1, 2, 3});

    const MeshEditOutcome outcome = SplitSelectedQuads(model, selection);
    EXPECT_TRUE(outcome.changed);
    // Two triangles are selected, yet the outcome holds a single message, and the quads are split
    // all the same.
    EXPECT_EQ(outcome.message, kOnlyQuadsSplit);
    ASSERT_EQ(model.faces.size(), 12u);
    // The faces have 4 + 3 + 4 + 3 = 14 vertices. Two quads in four pieces of four new vertices
    // each add 32.
    EXPECT_EQ(model.positions.size(), 14u + 32u);
    EXPECT_EQ(model.colors.size(), 14u + 32u);
    // The split quads stay in the list as dead faces, so the triangles keep their indices. The
    // pieces follow from face 4 on, those of the first quad before those of the other.
    EXPECT_THAT(LiveFlags(model),
                ElementsAre(false, true, false, true, true, true, true, true, true, true, true, true));
    EXPECT_TRUE(selection.faces[1] && !selection.faces[0] && selection.faces[4] && selection.faces[11]);
    EXPECT_TRUE(selection.vertices[14] && selection.vertices[45]);

    EXPECT_THAT(CornerPositions(model, model.faces[4]),
                ElementsAre(IsAt(0, 0), IsAt(0, 1), IsAt(1, 1), IsAt(1, 0)));
    // Piece k of a quad lies at its corner k: face 6 is piece 2 and covers the quarter at (2, 2).
    EXPECT_THAT(CornerPositions(model, model.faces[6]),
                ElementsAre(IsAt(1, 1), IsAt(1, 2), IsAt(2, 2), IsAt(2, 1)));
    // Each piece stays in the group of its quad.
    EXPECT_THAT(GroupsOf(model), ElementsAre(2, 0, 1, 0, 2, 2, 2, 2, 1, 1, 1, 1));
    // Each piece takes the colour of the corner that it holds.
    EXPECT_EQ(model.colors[model.faces[5].corners[3].color], model.colors[1]);

    selection = VerticesSelected({0});
    EXPECT_EQ(SplitSelectedQuads(model, selection).message, kNeedsFaceMode);
}

TEST(MeshOperations, OptimizingWeldsWhatTheLiveFacesUse) {
    PolyModel model;
    AddFace(model, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    AddFace(model, {{9, 9, 9}});
    AddFace(model, {{1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}});
    model.faces[1].live = false;
    for (int vertex = 0; vertex < CountOf(model.weights); ++vertex)
        model.weights[vertex].boneA = static_cast<uint16_t>(vertex);
    // Vertex 6 lies on vertex 2 but gets another UV. Positions must still be welded, as each table
    // is reduced on its own.
    model.uvs[6] = {0.5f, 0.5f};
    SelectionBuffers selection = FacesSelected({0});

    EXPECT_TRUE(OptimizeModel(model, selection).changed);
    // Vertex 4 is used only by the dead face and goes. Vertices 5 and 6 fall on 3 and 2, so 0 to
    // 3, 7 and 8 remain, as the bones below show.
    EXPECT_THAT(model.positions,
                ElementsAre(IsAt(0, 0), IsAt(0, 1), IsAt(1, 1), IsAt(1, 0), IsAt(2, 1), IsAt(2, 0)));
    // The shared positions keep the weights of the first face's vertices.
    std::vector<int> bones;
    for (const VertexWeight& weight : model.weights)
        bones.push_back(weight.boneA);
    EXPECT_THAT(bones, ElementsAre(0, 1, 2, 3, 7, 8));
    EXPECT_THAT(model.colors, ElementsAre(Color{}));
    EXPECT_THAT(model.uvs, ElementsAre(Vec2{}, Vec2{0.5f, 0.5f}));
    // The dead face is removed for good, which moves the third face to index 1. Face indices held
    // from before are no longer valid, and the selection is emptied.
    ASSERT_EQ(model.faces.size(), 2u);
    EXPECT_THAT(CornerVertices(model.faces[1]), ElementsAre(3, 2, 4, 5));
    EXPECT_TRUE(selection.faces.none());
}

// No live face uses any entry, so each table ends up empty, not just the list of faces.
TEST(MeshOperations, OptimizingAModelOfDeadFacesEmptiesIt) {
    PolyModel model = TwoSquares();
    for (PolyFace& face : model.faces)
        face.live = false;
    SelectionBuffers selection;

    OptimizeModel(model, selection);
    EXPECT_TRUE(model.faces.empty() && model.positions.empty() && model.weights.empty());
    EXPECT_TRUE(model.colors.empty() && model.uvs.empty() && model.normals.empty());
}

TEST(MeshOperations, MergingThreeVerticesOfAQuadLeavesATriangle) {
    PolyModel model = TwoSquares();
    SelectionBuffers selection = VerticesSelected({0, 1, 2});

    EXPECT_TRUE(MergeSelection(model, selection).changed);
    // Corners 0, 1 and 2 all come to name vertex 2. One of the three is dropped and two stay,
    // which gives three corners, two of them the same.
    EXPECT_THAT(CornerVertices(model.faces[0]), ElementsAre(2, 2, 3));
    EXPECT_THAT(CornerVertices(model.faces[1]), ElementsAre(3, 2, 4, 5));

    const PolyModel before = model;
    // One vertex alone has nothing to merge with, so the model must stay as it is.
    selection = VerticesSelected({4});
    EXPECT_FALSE(MergeSelection(model, selection).changed);
    EXPECT_TRUE(Content(model) == Content(before));
}

TEST(MeshOperations, MergingTwoQuadsThatShareAnEdgeGivesOneQuad) {
    PolyModel model = TwoSquares();
    SelectionBuffers selection = FacesSelected({0, 1});

    EXPECT_TRUE(MergeSelection(model, selection).changed);
    EXPECT_THAT(LiveFlags(model), ElementsAre(true, false));
    // The shared edge vanishes: the corners at x = 1 give way to the right square's corners at x =
    // 2, and the right square dies.
    EXPECT_THAT(CornerPositions(model, model.faces[0]),
                ElementsAre(IsAt(0, 0), IsAt(0, 1), IsAt(2, 1), IsAt(2, 0)));
    EXPECT_THAT(model.faces[0].normal, IsAt(0, 0, -1));
}

// Every pair of selected faces in order, again and again until nothing more meets.
void MergeByPlainSweeps(PolyModel& model, const SelectionBuffers& selection) {
    const auto positionOf = [&](const PolyFace& face, int corner) {
        return model.positions[face.corners[corner].vertex];
    };
    // Each merge kills one face and none is added, so the sweeps must come to an end.
    for (bool merged = true; merged;) {
        merged = false;
        for (int i = 0; i < CountOf(model.faces); ++i) {
            for (int j = i + 1; j < CountOf(model.faces); ++j) {
                PolyFace& stays = model.faces[i];
                PolyFace& goes = model.faces[j];
                // Checked for every pair, as either face may have died earlier in the same sweep.
                if (!selection.faces[i] || !selection.faces[j] || !stays.live || !goes.live)
                    continue;
                std::vector<std::pair<int, int>> matches;
                for (int a = 0; a < stays.cornerCount; ++a) {
                    for (int p = 0; p < goes.cornerCount; ++p) {
                        // Corners meet by position, not by vertex index, so faces that share no
                        // vertices can merge. A point repeated in a face counts once for each
                        // corner there.
                        if (positionOf(stays, a) == positionOf(goes, p))
                            matches.emplace_back(a, p);
                    }
                }
                // Two matches make a shared edge. One is a mere touch, and more leave no single
                // edge to remove.
                if (matches.size() != 2)
                    continue;
                const int n = goes.cornerCount;
                // Finds the neighbour of an edge corner that lies off the edge: the next corner,
                // or the one before if the next is on the edge. In TwoSquares the right face
                // matches at corners 1 and 0; corner 1 gives vertex 4 and corner 0 gives vertex 5,
                // so the left face becomes 0, 1, 4, 5.
                const auto far = [&](int corner) {
                    const int next = (corner + 1) % n;
                    const bool onEdge = next == matches[0].second || next == matches[1].second;
                    return goes.corners[onEdge ? (corner + n - 1) % n : next].vertex;
                };
                const uint16_t forA = far(matches[0].second);
                const uint16_t forB = far(matches[1].second);
                stays.corners[matches[0].first].vertex = forA;
                stays.corners[matches[1].first].vertex = forB;
                // A triangle's third corner is far from both ends of the edge, so the face that
                // stays then holds that vertex twice.
                goes.live = false;
                merged = true;
            }
        }
    }
}

// Gives the number of faces left.
int ExpectMergeAsByPlainSweeps(PolyModel model, const SelectionBuffers& selection) {
    PolyModel expected = model;
    MergeByPlainSweeps(expected, selection);
    // A copy of its own, because MergeSelection may change the selection it is given.
    SelectionBuffers given = selection;
    MergeSelection(model, given);
    // Dead faces are compared as well, so the same faces must die and not merely the same number
    // of them.
    EXPECT_EQ(LiveFlags(model), LiveFlags(expected));
    for (int face = 0; face < CountOf(model.faces); ++face)
        EXPECT_EQ(CornerVertices(model.faces[face]), CornerVertices(expected.faces[face])) << face;
    return LiveFaceCount(model);
}

TEST(MeshOperations, MergingFacesFindsWhatPlainSweepsFind) {
    // A sheet of quads and triangles with holes in the selection, some corners at -0.
    PolyModel model;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 6; ++column) {
            const auto x = static_cast<float>(column);
            const auto y = static_cast<float>(row);
            // Faces in even rows start at -0 and those in odd rows at 0. The two compare equal but
            // differ in their bits, so a lookup by bits would miss corners that meet.
            const float left = column == 0 && row % 2 == 0 ? -0.0f : x;
            if ((row + column) % 4 == 1)
                AddFace(model, {{left, y, 0}, {left, y + 1, 0}, {x + 1, y + 1, 0}});
            else
                AddFace(model, {{left, y, 0}, {left, y + 1, 0}, {x + 1, y + 1, 0}, {x + 1, y, 0}});
        }
    }
    SelectionBuffers selection;
    // Leaves out faces 3, 10, 17, 24 and 31 of the 36.
    for (int face = 0; face < CountOf(model.faces); ++face)
        selection.faces[face] = face % 7 != 3;
    // The bound makes sure that plenty of faces merged, since two versions that did nothing would
    // agree too.
    EXPECT_LT(ExpectMergeAsByPlainSweeps(model, selection), 20);
}

TEST(MeshOperations, MergingTangledFacesFindsWhatPlainSweepsFind) {
    // Faces of one to four corners on the nine points of a small lattice meet in every way.
    std::mt19937 random(5);
    const auto number = [&](int below) { return static_cast<int>(random() % below); };
    int merged = 0;
    for (int trial = 0; trial < 300; ++trial) {
        PolyModel model;
        SelectionBuffers selection;
        const auto point = [&] {
            // Values in braces are evaluated from left to right, so the order of the draws does
            // not depend on the compiler. Corners are drawn independently and may repeat within a
            // face.
            return Vec3{static_cast<float>(number(3)), static_cast<float>(number(3)), 0};
        };
        for (int face = 0; face < 12; ++face) {
            switch (number(4)) {
            case 0:
                AddFace(model, {point()});
                break;
            case 1:
                AddFace(model, {point(), point()});
                break;
            case 2:
                AddFace(model, {point(), point(), point()});
                break;
            default:
                AddFace(model, {point(), point(), point(), point()});
            }
            selection.faces[face] = number(5) != 0;
        }
        // Each merge kills exactly one face, so 12 less the faces left is the number of merges in
        // this trial.
        merged += 12 - ExpectMergeAsByPlainSweeps(model, selection);
        // Stops at the first trial that differs, as later ones would only bury its output.
        if (testing::Test::HasFailure())
            break;
    }
    // Means more than one merge per trial on average, so the comparison was not an empty one.
    EXPECT_GT(merged, 300);
}

TEST(MeshOperations, DeletingVerticesTakesTheirCornersAway) {
    PolyModel model = TwoSquares();
    // A point on vertex 1. It loses its only corner below and must die, while the left square
    // lives on as a line with two corners.
    model.faces.push_back(PolyFace{.cornerCount = 1, .corners = {PolyFaceCorner{.vertex = 1}}});
    SelectionBuffers selection = VerticesSelected({1, 2});

    EXPECT_TRUE(DeleteSelection(model, selection).changed);
    EXPECT_THAT(CornerVertices(model.faces[0]), ElementsAre(0, 3));
    EXPECT_THAT(CornerVertices(model.faces[1]), ElementsAre(3, 4, 5));
    EXPECT_THAT(LiveFlags(model), ElementsAre(true, true, false));
    EXPECT_TRUE(selection.vertices.none());

    // In face mode the whole face goes, whatever its vertices.
    selection = FacesSelected({1});
    DeleteSelection(model, selection);
    EXPECT_THAT(LiveFlags(model), ElementsAre(true, false, false));
}

TEST(MeshOperations, PastingTwiceAddsTwoCopies) {
    PolyModel model = TwoSquares();
    model.faces[1].group = 5;
    PolyModelContent clipboard;
    // A refused copy must leave the clipboard untouched, here still empty.
    EXPECT_EQ(CopySelection(model, VerticesSelected({0}), clipboard).message, kCopyNeedsFaceMode);
    EXPECT_TRUE(clipboard.faces.empty());
    ASSERT_TRUE(CopySelection(model, FacesSelected({1}), clipboard).changed);

    EXPECT_TRUE(PasteClipboard(model, clipboard).changed);
    EXPECT_TRUE(PasteClipboard(model, clipboard).changed);
    ASSERT_EQ(model.faces.size(), 4u);
    // Each paste adds all six vertices of the source, though the copied face uses only four: 6 + 6
    // + 6 = 18.
    EXPECT_EQ(model.positions.size(), 18u);
    EXPECT_EQ(model.weights[16], model.weights[4]);
    // The second copy starts at vertex 12, so the corners 3, 2, 4, 5 become 15, 14, 16, 17. In the
    // first copy, colour 3 becomes 6 + 3 = 9.
    EXPECT_THAT(CornerVertices(model.faces[3]), ElementsAre(15, 14, 16, 17));
    EXPECT_EQ(CornerPositions(model, model.faces[2]), CornerPositions(model, model.faces[1]));
    EXPECT_EQ(model.faces[2].corners[0].color, 9);
    // The model has one group, so the copies go to it.
    EXPECT_EQ(model.faces[2].group, 0);
}

TEST(MeshOperations, PastingAnEmptyClipboardChangesNothing) {
    PolyModel model = TwoSquares();
    const PolyModel before = model;
    EXPECT_FALSE(PasteClipboard(model, PolyModelContent{}).changed);
    EXPECT_TRUE(Content(model) == Content(before));
}

TEST(MeshOperations, CreatingAFaceTakesTheFirstFourSelectedCorners) {
    PolyModel model = TwoSquares();
    EXPECT_TRUE(CreateFaceFromSelection(model, VerticesSelected({2, 3, 5})).changed);
    ASSERT_EQ(model.faces.size(), 3u);
    // Corners are gathered face by face. The left square gives 2 and 3, the right one 3 and 2, and
    // that makes four before vertex 5 is reached. A vertex shared by faces can thus appear twice.
    EXPECT_THAT(CornerVertices(model.faces[2]), ElementsAre(2, 3, 3, 2));
    EXPECT_EQ(model.faces[2].corners[1].color, 3);

    EXPECT_EQ(CreateFaceFromSelection(model, VerticesSelected({0})).message, kSelectTwoVertices);
    PolyModel empty;
    // Flags set for vertices that no face uses count for nothing, so an empty model gives the same
    // message.
    EXPECT_EQ(CreateFaceFromSelection(empty, VerticesSelected({0, 1})).message, kSelectTwoVertices);
}

TEST(MeshOperations, ColorIsAddedToTheTableOnce) {
    PolyModel model = TwoSquares();
    const Color red{255, 0, 0, 255};
    const SelectionBuffers selection = VerticesSelected({2, 3});

    ApplyColorToSelection(model, selection, red);
    ApplyColorToSelection(model, selection, red);
    // The table held six colours. Red becomes number 6, and the second call finds it there instead
    // of adding it again.
    ASSERT_EQ(model.colors.size(), 7u);
    EXPECT_EQ(model.colors[6], red);
    EXPECT_EQ(model.faces[0].corners[2].color, 6);
    EXPECT_EQ(model.faces[1].corners[0].color, 6);

    // In face selection only the selected faces' corners take it.
    SelectionBuffers faces = FacesSelected({1});
    // Vertex 0 belongs only to the unselected face. Its flag must be ignored in face mode, so that
    // corner keeps colour 0.
    faces.vertices[0] = faces.vertices[5] = true;
    ApplyColorToSelection(model, faces, {0, 255, 0, 255});
    EXPECT_EQ(model.faces[0].corners[0].color, 0);
    EXPECT_EQ(model.faces[1].corners[3].color, 7);
}

TEST(MeshOperations, RotatingColorsMovesEachOneCornerOn) {
    PolyModel model = TwoSquares();
    EXPECT_TRUE(RotateCornerColors(model, FacesSelected({0})).changed);
    std::vector<int> colors;
    for (const PolyFaceCorner& corner : model.faces[0].Corners())
        colors.push_back(corner.color);
    // Each corner takes the colour of the one before it, and the first takes that of the last.
    EXPECT_THAT(colors, ElementsAre(3, 0, 1, 2));
    EXPECT_EQ(RotateCornerColors(model, VerticesSelected({0})).message, kNeedsFaceMode);
}

TEST(MeshOperations, TypedCoordinatesMoveOnlyVerticesOfLiveFaces) {
    PolyModel model = TwoSquares();
    model.positions.push_back({7, 7, 7});
    // Keeps the weights as many as the positions, one for each vertex.
    model.weights.emplace_back();
    model.faces[1].live = false;

    // An empty value leaves its axis alone, so only y is set. Of the three vertices only 0 is used
    // by a live face: 4 belongs to the dead square and 6 to no face.
    SetSelectedCoordinates(model, VerticesSelected({0, 4, 6}), std::nullopt, 3.0f, std::nullopt);
    EXPECT_THAT(model.positions[0], IsAt(0, 3, 0));
    EXPECT_THAT(model.positions[4], IsAt(2, 1, 0));
    EXPECT_THAT(model.positions[6], IsAt(7, 7, 7));
}

TEST(MeshOperations, AddedPrimitiveIsPlacedAndHandedToTheBones) {
    PolyModel model = TwoSquares();
    SelectionBuffers selection = FacesSelected({0});
    selection.vertices[0] = true;
    const PolyModel primitive = SquareModel({0, 0, 2}, 2);

    const ModelPlacement placement = PrimitivePlacement({10, 20, 30}, 0.25f, 0);
    EXPECT_TRUE(AddModel(model, selection, primitive, placement).changed);
    ASSERT_EQ(model.positions.size(), 10u);
    // The result fits the corner (-1, -1, 2) doubled to (-2, -2, 4) and moved by (10, 20, -30):
    // the place's z is taken with its sign turned.
    EXPECT_THAT(model.positions[6], IsAt(8, 18, -26));
    // The new vertices are marked for automatic weights, unlike those of an added model file,
    // which keep their own.
    EXPECT_TRUE(model.weights[6].automatic);
    EXPECT_EQ(model.colors.size(), 10u);
    EXPECT_EQ(model.uvs[9], primitive.uvs[3]);
    EXPECT_THAT(CornerVertices(model.faces[2]), ElementsAre(6, 7, 8, 9));
    // The added part replaces the old selection, with its faces and vertices selected instead.
    EXPECT_FALSE(selection.faces[0] || selection.vertices[0]);
    EXPECT_TRUE(selection.faces[2] && selection.vertices[9]);
}

TEST(MeshOperations, AddedModelFileKeepsItsWeights) {
    PolyModel model = TwoSquares();
    SelectionBuffers selection;
    PolyModel file = SquareModel({0, 0, 0}, 2);
    file.weights[2] = {.boneA = 3, .boneB = 4, .weight = 0.25f, .automatic = false};

    AddModel(model, selection, file, ModelFilePlacement({1, 2, 3}, 0));
    // The corner (1, 1, 0) is moved by (1, 2, -3). The z of the place changes sign here too, and
    // the size stays as in the file.
    EXPECT_THAT(model.positions[8], IsAt(2, 3, -3));
    EXPECT_EQ(model.weights[8], file.weights[2]);
}

// Each would make a full model larger than a model can be.
TEST(MeshOperations, EditsThatWouldNotFitChangeNothing) {
    const PolyModel full = FullModel();
    SelectionBuffers all;
    all.faces.set();
    all.vertices.set();
    PolyModelContent copy;
    // The whole full model is on the clipboard, so pasting it would at least double the model.
    CopySelection(full, all, copy);
    const std::vector<std::pair<const char*, std::function<MeshEditOutcome(PolyModel&, SelectionBuffers&)>>>
        edits{
            {"break", [](PolyModel& m, SelectionBuffers& s) { return BreakSelectedFaces(m, s); }},
            {"extrude", [](PolyModel& m, SelectionBuffers& s) { return ExtrudeSelectedFaces(m, s, 1.0f); }},
            {"split", [](PolyModel& m, SelectionBuffers& s) { return SplitSelectedQuads(m, s); }},
            {"create", [](PolyModel& m, SelectionBuffers& s) { return CreateFaceFromSelection(m, s); }},
            {"colour",
             [](PolyModel& m, SelectionBuffers& s) {
                 return ApplyColorToSelection(m, s, {1, 2, 3});
             }},
            {"paste", [&](PolyModel& m, SelectionBuffers&) { return PasteClipboard(m, copy); }},
            {"add",
             [](PolyModel& m, SelectionBuffers& s) {
                 return AddModel(m, s, SquareModel({}, 1), ModelFilePlacement({}, 0));
             }},
        };
    for (const auto& [name, edit] : edits) {
        // Each edit gets a fresh model and selection, so no edit can affect the check of the next.
        PolyModel model = full;
        SelectionBuffers selection = all;
        const MeshEditOutcome outcome = edit(model, selection);
        EXPECT_FALSE(outcome.changed) << name;
        EXPECT_EQ(outcome.message, kModelIsFull) << name;
        EXPECT_TRUE(Content(model) == Content(full)) << name;
        // A refused edit must leave the face selection alone too, not only the model.
        EXPECT_TRUE(selection.faces.all()) << name;
    }
}

}  // namespace
}  // namespace qz
