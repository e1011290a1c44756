#include "model/scene.h"
#include "support/matchers.h"

namespace qz {
namespace {

using testing::ElementsAre;

TEST(BoneModel2D, BonesInheritTheirParentsTurn) {
    BoneModel2D model;
    model.bones = {{}, {.rest = {.position = {10, 0}}}, {.parent = 1, .rest = {.position = {10, 0}}}};
    model.positions = {{30, 0}, {30, 0}, {30, 0}};
    model.weights = {{.boneA = 2}, {.boneA = 2, .boneB = 0, .weight = 0.25f}, {.boneA = 99}};
    SkinBoneModel2D(model);
    EXPECT_EQ(model.deformedPositions, model.positions);

    model.bones[1].tracks.Edit(0)[0].value.rotation = 90;
    SkinBoneModel2D(model);
    EXPECT_THAT(model.deformedPositions, ElementsAre(IsAt(10, 20), IsAt(25, 5), IsAt(30, 0)));
}

TEST(Object2D, ImagesStepAndColoursAreClamped) {
    Object2D object;
    const auto key = [](int frame, int image, uint8_t red) {
        return PartKey2D{frame, {.image = image, .color = {red, static_cast<uint8_t>(255 - red), 255, 255}}};
    };
    object.parts[1].tracks.Edit(0) = {key(0, 2, 255), key(20, 5, 255), key(40, 7, 0)};
    for (object.playhead.frame = 0; object.playhead.frame < 20; ++object.playhead.frame) {
        AnimateObject2D(object);
        EXPECT_EQ(object.poses[1].keyed.image, 2);
        EXPECT_EQ(object.poses[1].keyed.color, (Rgba{255, 0, 255, 255}));
    }
    AnimateObject2D(object);
    EXPECT_EQ(object.poses[1].keyed.image, 5);

    object.parts[1].tracks.Edit(0).clear();
    AnimateObject2D(object);
    EXPECT_FALSE(object.poses[1].keyed.visible);
}

TEST(Object2D, APartRidesOnAParentOfAnyNumber) {
    Object2D object;
    object.images.resize(1);
    object.parts.resize(12);
    object.parts[2].parent = 11;
    object.parts[2].tracks.Edit(0)[0].value.transform.position = {5, 0};
    object.parts[11].tracks.Edit(0)[0].value.transform = {{100, 0}, 90, {2, 2}};
    AnimateObject2D(object);
    EXPECT_THAT(TranslationOf(object.poses[2].matrix), IsAt(100, 10));
}

Object3D Arm() {
    Object3D object;
    object.parts.resize(4);
    for (int part = 1; part < 4; ++part)
        object.parts[part] = {.fileName = std::to_string(part), .parent = part - 1, .pivot = {2, 0, 0}};
    return object;
}

TEST(Object3D, PartsShareTheirKeyFramesAndFollowTheirParentsTurn) {
    Object3D object = Arm();
    object.motions[0].keyFrames = {0, 30};
    object.parts[0].tracks.Edit(0) = {{.position = {0, 1, 0}}, {.position = {0, 1, 0}}};
    object.parts[1].tracks.Edit(0) = {{}, {.rotation = NormalizeQuaternion({0, 1, 0, 1})}};
    object.playhead.frame = 45;
    UpdateObject3DPose(object);
    EXPECT_EQ(object.poses[3].at, (KeyPosition{1, 0.5f}));

    object.playhead.frame = 30;
    UpdateObject3DPose(object);
    EXPECT_THAT(TransformPoint({1, 0, 0}, object.poses[2].matrix), IsAt(3, 1, 2));
    EXPECT_THAT(TransformPoint({1, 0, 0}, GetObject3DRotationMatrix(object, 2)), IsAt(0, 0, 1));
}

TEST(Object3D, DeletingAPartRenumbersTheParents) {
    Object3D object = Arm();
    object.parts.push_back({.parent = 3});
    EXPECT_FALSE(DeleteObject3DPart(object, 0));
    ASSERT_TRUE(DeleteObject3DPart(object, 2));

    ASSERT_EQ(object.parts.size(), 4u);
    EXPECT_EQ(object.parts[2].fileName, "3");
    EXPECT_EQ(object.parts[2].parent, 1);
    EXPECT_EQ(object.parts[3].parent, 2);
}

}  // namespace
}  // namespace qz
