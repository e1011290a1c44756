/*
 * Builds small models by hand and checks their normals, poses, bone weights and copies. Chain
 * supplies a four-bone skeleton and AddVertex hangs points on it. A pose test sets keys and the
 * playhead, calls SkinPolyModel, and then reads the posed bones or model.skin. Where the input is
 * too large for values written by hand, the expected result comes from a plain search inside the
 * test.
 */
#include <random>

#include "model/normals.h"
#include "model/poly_model_pose.h"
#include "model/rigging.h"
#include "support/matchers.h"
#include "support/sample_models.h"

namespace qz {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;

// Takes up to the right.
const Quaternion kQuarterAboutZ = NormalizeQuaternion({0, 0, 1, 1});

// Bones 1, 2 and 3 stand one above the other, at heights 1, 3 and 6.
PolyModel Chain() {
    // Each rest position counts from the parent, so the offsets 1, 2 and 3 add up to the heights
    // 1, 3 and 6. Bone 0 keeps its defaults and serves as the root.
    PolyModel model;
    model.bones.resize(4);
    for (int bone = 1; bone < 4; ++bone)
        model.bones[bone] = {.parent = bone - 1, .rest = {.position = {0, static_cast<float>(bone), 0}}};
    return model;
}

void AddVertex(PolyModel& model, Vec3 position, VertexWeight weight = {}) {
    model.positions.push_back(position);
    model.weights.push_back(weight);
}

auto OnBone(int bone) {
    return Field(&VertexWeight::boneA, bone);
}

TEST(Normals, AVertexHasTheMeanOfItsFaces) {
    PolyModel model;
    AddFace(model, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    // Corner 0 now shares vertex 0 with the first face. Their normals (0, 0, -1) and (0, 1, 0)
    // average to (0, 0.5, -0.5), which is not brought back to unit length.
    AddFace(model, {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}).corners[0].vertex = 0;
    AddFace(model, {{0, 0, 0}, {5, 0, 1}, {1, 7, 0}}).live = false;
    ComputePolyModelNormals(model);

    EXPECT_THAT(model.normals, ElementsAre(IsAt(0, 0.5f, -0.5f), IsAt(0, 0, -1), IsAt(0, 1, 0)));
    EXPECT_THAT(model.faces[1].normal, IsAt(0, 1, 0));
    EXPECT_EQ(model.faces[1].corners[0].normal, 0);
}

TEST(Normals, TheTableIsWhatAPlainSearchFinds) {
    PolyModel model = FullModel(400);
    // Zeros of both signs compare equal in the search below, so the table has to count them as one
    // value too.
    for (size_t vertex = 0; vertex < 800; ++vertex)
        model.positions[vertex].z = vertex % 8 < 4 ? 0.0f : -0.0f;
    ComputePolyModelNormals(model);

    std::vector<Vec3> table;
    for (const PolyFace& face : model.faces) {
        for (const PolyFaceCorner& corner : face.Corners()) {
            const Vec3 normal = model.skin.vertexNormals[corner.vertex];
            if (std::ranges::find(table, normal) == table.end())
                table.push_back(normal);
            ASSERT_EQ(corner.normal, std::ranges::find(table, normal) - table.begin());
        }
    }
    EXPECT_EQ(model.normals, table);
}

TEST(Normals, DegenerateFacesGiveFiniteNormals) {
    PolyModel model;
    AddFace(model, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}});
    // The products of such long edges overflow a float, and the face ends up sharing the zero
    // normal of the first one.
    AddFace(model, {{0, 0, 0}, {3e38f, 0, 0}, {0, 3e38f, 0}});
    // The first two corners coincide, yet the later ones still yield (0, 0, -1).
    AddFace(model, {{0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    ComputePolyModelNormals(model);
    EXPECT_THAT(model.normals, ElementsAre(IsAt(0, 0, 0), IsAt(0, 0, -1)));
}

TEST(PolyPose, AChildFollowsItsParentsTurnButKeepsItsOwnRotation) {
    PolyModel model = Chain();
    model.bones[1].tracks.Edit(0) = {{0, {}}, {30, {.position = {0, 0, 4}, .rotation = kQuarterAboutZ}}};
    AddVertex(model, {0, 2, 0}, {.boneA = 1, .weight = 1});
    AddVertex(model, {0, 4, 0}, {.boneA = 2, .boneB = 1, .weight = 0});
    AddVertex(model, {0, 4, 0}, {.boneA = 2, .boneB = 1, .weight = 0.25f});
    SkinPolyModel(model);
    EXPECT_EQ(model.skin.positions, model.positions);

    model.playhead.frame = 30;
    SkinPolyModel(model);
    // Bone 2's offset (0, 2, 0) turns with bone 1 to (2, 0, 0), which puts it at (2, 1, 4). Bone 2
    // itself is not turned, so bone 3 stands 3 straight above it.
    EXPECT_THAT(GetPosedPolyBonePosition(model, 3), IsAt(2, 4, 4));
    // The weight is boneA's share: a quarter of (2, 2, 4) and three quarters of (3, 1, 4) make
    // (2.75, 1.25, 4). A weight of 0 is the exception and leaves the second vertex wholly on
    // boneA.
    EXPECT_THAT(model.skin.positions, ElementsAre(IsAt(1, 1, 4), IsAt(2, 2, 4), IsAt(2.75f, 1.25f, 4)));
}

TEST(PolyPose, ARootKeyMovesTheSkeletonOnceAndNeverTheRootsOwnVertices) {
    PolyModel model = Chain();
    model.bones[0].tracks.Edit(0) = {{0, {.position = {5, 0, 0}}}};
    AddVertex(model, {0, 2, 0}, {.boneA = 0});
    AddVertex(model, {0, 2, 0}, {.boneA = 1});
    // Skinning starts from model.positions each time; building on its last result would add
    // another 5 per pass.
    for (int pass = 0; pass < 3; ++pass) {
        SkinPolyModel(model);
        EXPECT_THAT(model.skin.positions, ElementsAre(IsAt(0, 2, 0), IsAt(5, 2, 0)));
    }
}

TEST(PolyPose, LooseEndsActAsTheRoot) {
    PolyModel model = Chain();
    // Parent 20 and the vertex bones 4 and 60000 lie outside the four bones, and bone 2 is left
    // without keys.
    model.bones[3].parent = 20;
    model.bones[2].tracks.Edit(0).clear();
    model.playhead.frame = -3;
    model.motions[0].length = 0;
    AddVertex(model, {1, 2, 3}, {.boneA = 4, .boneB = 60000, .weight = 0.5f});
    SkinPolyModel(model);

    EXPECT_THAT(GetPosedPolyBonePosition(model, 2), IsAt(0, 0, 0));
    EXPECT_THAT(GetPosedPolyBonePosition(model, 3), IsAt(0, 3, 0));
    EXPECT_THAT(model.skin.positions[0], IsAt(1, 2, 3));
    // Skinning also sets stored bones that do not exist back to 0.
    EXPECT_EQ(model.weights[0], (VertexWeight{.weight = 0.5f}));
}

TEST(Rigging, AutomaticVerticesGoToTheNearestBoneMiddle) {
    PolyModel model = Chain();  // The middles lie at 2, 4.5 and 6.
    // 3.25 lies exactly between the middles 2 and 4.5 and goes to the lower bone, while 5.3 is
    // just past the border at 5.25. Even at -50 the vertex goes to bone 1, not to the root.
    for (const float height : {-50.0f, 3.25f, 3.3f, 5.3f})
        AddVertex(model, {0, height, 0});
    AddVertex(model, {0, 6, 0}, {.boneA = 2, .automatic = false});
    AutoAssignPolyBoneWeights(model);
    EXPECT_THAT(model.weights, ElementsAre(OnBone(1), OnBone(1), OnBone(2), OnBone(3), OnBone(2)));
}

TEST(Rigging, AutomaticVerticesOfA2DModelGoByTheRestPose) {
    BoneModel2D model;
    model.bones.push_back({.parent = 1, .rest = {.position = {40, 0}}});  // The middles lie at 20 and 40.
    // The key throws the posed bone far off, which must not change the weights.
    model.bones[2].tracks.Edit(0)[0].value.position = {500, 0};
    model.positions = {{30, 9}, {31, 9}, {0, 0}};
    model.weights = {{}, {}, {.boneA = 2, .automatic = false}};
    SkinBoneModel2D(model);
    AutoAssignBoneWeights2D(model);
    EXPECT_THAT(model.weights, ElementsAre(OnBone(1), OnBone(2), OnBone(2)));
}

TEST(Rigging, ADeletedBoneLeavesItsChildrenAndWeightsToItsParent) {
    PolyModel model = Chain();
    model.bones[3].name = "先";
    AddVertex(model, {}, {.boneA = 2, .boneB = 3});
    EXPECT_FALSE(DeletePolyBone(model, 0));
    ASSERT_TRUE(DeletePolyBone(model, 2));

    ASSERT_EQ(model.bones.size(), 3u);
    EXPECT_EQ(model.bones[2].name, "先");
    EXPECT_EQ(model.bones[2].parent, 1);
    // Bone 2's share passes to its parent 1, and boneB follows bone 3 down to its new index 2.
    EXPECT_EQ(model.weights[0], (VertexWeight{.boneA = 1, .boneB = 2}));
}

TEST(Rigging, AnAddedBoneInheritsNothingAndShowsInTheOutline) {
    PolyModel model = Chain();
    model.bones[3].tracks.Edit(0).push_back({.frame = 9});
    model.outlineOpen = 0b0100;
    DeletePolyBone(model, 1);
    EXPECT_TRUE(model.outlineOpen[1] && !model.outlineOpen[2]);

    // After the deletion there is no bone 3, so the bone added next must not pick up this leftover
    // weight.
    AddVertex(model, {}, {.boneA = 3, .boneB = 1});
    ASSERT_TRUE(AddBone(model, 2));
    EXPECT_EQ(model.bones[3], PolyBone{.parent = 2});
    EXPECT_EQ(model.weights[0], VertexWeight{.boneB = 1});
    EXPECT_EQ(model.outlineOpen, 0b1111);
}

// Also from a flat model, which no branch of the search divides across, to targets off its plane.
TEST(Rigging, ACopiedSkinTakesTheFirstOfTheNearestVertices) {
    for (const bool flat : {false, true}) {
        std::mt19937 random(1);
        const auto onGrid = [&] { return static_cast<float>(random() % 12); };
        PolyModel source = Chain();
        PolyModel model;
        for (uint16_t vertex = 0; vertex < 300; ++vertex) {
            // boneB serves as a tag: it holds the vertex's own index, so a copied weight tells
            // which source vertex it came from.
            AddVertex(source, {onGrid(), onGrid(), flat ? 0.0f : onGrid()}, {.boneB = vertex});
            AddVertex(model, {onGrid() * 2, onGrid(), onGrid() - 3});
        }
        CopySkinFromModel(model, source);

        EXPECT_EQ(model.bones, source.bones);
        EXPECT_THAT(model.weights, Each(Field(&VertexWeight::automatic, false)));
        for (size_t vertex = 0; vertex < model.positions.size(); ++vertex) {
            const auto distance = [&](Vec3 other) {
                return ManhattanDistance(model.positions[vertex], other);
            };
            // With whole coordinates many distances tie, and min_element returns the first of
            // them.
            ASSERT_EQ(model.weights[vertex].boneB,
                      std::ranges::min_element(source.positions, {}, distance) - source.positions.begin())
                << "flat " << flat;
        }
    }
}

TEST(PolyModel, ACopyTakesTheContentAndKeepsHowTheModelIsShown) {
    PolyModel model;
    model.motions.resize(3);
    model.playhead.frame = 130;
    ASSERT_TRUE(SelectMotion(model, 2));
    EXPECT_FALSE(SelectMotion(model, 3));
    model.draw.outline = true;

    const PolyModel source = FullModel(4);
    CopyPolyModel(source, model);
    EXPECT_EQ(model, source);
    EXPECT_TRUE(model.draw.outline);
    EXPECT_EQ(model.playhead.frame, 70);
    EXPECT_EQ(model.playhead.motion, 0);
}

}  // namespace
}  // namespace qz
