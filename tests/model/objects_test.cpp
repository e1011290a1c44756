/*
 * Checks the posing and editing of the three animated kinds of object: flat bone models, flat
 * objects made of parts, and solid objects made of parts. Most tests write keys through
 * tracks.Edit, set the playhead, run the update and read the pose. In an Object3D the key frames
 * belong to the motion and the parts hold just values, so each key edit has to change all the
 * parts together or the lists fall out of step.
 */
#include "model/animation.h"
#include "model/scene.h"
#include "support/matchers.h"

namespace qz {
namespace {

using testing::ElementsAre;

TEST(BoneModel2D, BonesInheritTheirParentsTurn) {
    BoneModel2D model;
    // The rest positions add up along the parents: bone 1 rests at x = 10 and bone 2 at x = 20.
    model.bones = {{}, {.rest = {.position = {10, 0}}}, {.parent = 1, .rest = {.position = {10, 0}}}};
    model.positions = {{30, 0}, {30, 0}, {30, 0}};
    model.weights = {{.boneA = 2}, {.boneA = 2, .boneB = 0, .weight = 0.25f}, {.boneA = 99}};
    SkinBoneModel2D(model);
    EXPECT_EQ(model.deformedPositions, model.positions);

    // Bone 1 turns about x = 10, and bone 2 carries the point 20 further out to {10, 20}. The
    // second point takes 0.25 of that and 0.75 of the unmoved {30, 0}, which is {25, 5}, so the
    // weight is boneA's share. Bone 99 does not exist and its point stays put.
    model.bones[1].tracks.Edit(0)[0].value.rotation = 90;
    SkinBoneModel2D(model);
    EXPECT_THAT(model.deformedPositions, ElementsAre(IsAt(10, 20), IsAt(25, 5), IsAt(30, 0)));
}

TEST(Object2D, ImagesStepAndColoursAreClamped) {
    Object2D object;
    const auto key = [](int frame, int image, uint8_t red) {
        return PartKey2D{frame, {.image = image, .color = {red, static_cast<uint8_t>(255 - red), 255, 255}}};
    };
    // Red is 255 at the first two keys and 0 at the third, so the spline swings above 255 between
    // the first two, and green below 0. Without clamping, the bytes could wrap round.
    object.parts[1].tracks.Edit(0) = {key(0, 2, 255), key(20, 5, 255), key(40, 7, 0)};
    for (object.playhead.frame = 0; object.playhead.frame < 20; ++object.playhead.frame) {
        AnimateObject2D(object);
        EXPECT_EQ(object.poses[1].keyed.image, 2);
        EXPECT_EQ(object.poses[1].keyed.color, (Rgba{255, 0, 255, 255}));
    }
    // The loop ended with the playhead at 20, right on the second key, where the image changes.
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
    // The parent comes later in the list than its child, so posing the parts simply in list order
    // would use a parent matrix that is not ready.
    object.parts[2].parent = 11;
    object.parts[2].tracks.Edit(0)[0].value.transform.position = {5, 0};
    // The child's 5 is doubled by the parent's scale, turned from x to y and moved by 100: {100,
    // 10}.
    object.parts[11].tracks.Edit(0)[0].value.transform = {{100, 0}, 90, {2, 2}};
    AnimateObject2D(object);
    EXPECT_THAT(TranslationOf(object.poses[2].matrix), IsAt(100, 10));
}

Object3D Arm() {
    Object3D object;
    object.parts.resize(4);
    // Parts 1 to 3 form a chain, each hanging 2 along x from the one before; part 0 is the root.
    for (int part = 1; part < 4; ++part)
        object.parts[part] = {.fileName = std::to_string(part), .parent = part - 1, .pivot = {2, 0, 0}};
    return object;
}

TEST(Object3D, PartsShareTheirKeyFramesAndFollowTheirParentsTurn) {
    Object3D object = Arm();
    object.motions[0].keyFrames = {0, 30};
    object.parts[0].tracks.Edit(0) = {{.position = {0, 1, 0}}, {.position = {0, 1, 0}}};
    object.parts[1].tracks.Edit(0) = {{}, {.rotation = NormalizeQuaternion({0, 1, 0, 1})}};
    // Frame 45 is halfway from the key at 30 to the end at 60, where the motion starts again.
    object.playhead.frame = 45;
    UpdateObject3DPose(object);
    EXPECT_EQ(object.poses[3].at, (KeyPosition{1, 0.5f}));

    object.playhead.frame = 30;
    UpdateObject3DPose(object);
    // The root gives 1 up, part 1 lies 2 along x, its quarter turn swings part 2's offset to 2
    // along z, and the point adds its own 1 along x. The inherited turn shows in
    // GetObject3DRotationMatrix.
    EXPECT_THAT(TransformPoint({1, 0, 0}, object.poses[2].matrix), IsAt(3, 1, 2));
    EXPECT_THAT(TransformPoint({1, 0, 0}, GetObject3DRotationMatrix(object, 2)), IsAt(0, 0, 1));
}

TEST(Object3D, DeletingAPartRenumbersTheParents) {
    Object3D object = Arm();
    object.parts.push_back({.parent = 3});
    EXPECT_FALSE(DeleteObject3DPart(object, 0));
    // Part 3 moves to place 2 and takes over the deleted part's parent, 1. Part 4 moves to place
    // 3, and its parent goes from 3 to 2 because that part moved.
    ASSERT_TRUE(DeleteObject3DPart(object, 2));

    ASSERT_EQ(object.parts.size(), 4u);
    EXPECT_EQ(object.parts[2].fileName, "3");
    EXPECT_EQ(object.parts[2].parent, 1);
    EXPECT_EQ(object.parts[3].parent, 2);
}

std::vector<float> XsOfPart(const Object3D& object, int part) {
    std::vector<float> xs;
    for (const Object3DPartKey& key : object.parts[part].tracks[0])
        xs.push_back(key.position.x);
    return xs;
}

TEST(Object3D, KeyEditsWorkOnTheFramesThatAllPartsShare) {
    Object3D object = Arm();
    object.motions[0].keyFrames = {0, 20};
    object.parts[1].tracks.Edit(0) = {{.position = {2, 0, 0}}, {.position = {4, 0, 0}}};
    // Part 2 is given no values for the two frames, yet it must come out of the edits with one for
    // each frame.
    object.parts[3].tracks.Edit(0) = {{.position = {-2, 0, 0}}, {.position = {-2, 0, 0}}};

    // A new key between two holds what each part showed there, and one on a key changes nothing.
    object.playhead.frame = 10;
    // The key is made through part 2, but parts 1 and 3 get one as well. Part 1 shows (-4 + 18 +
    // 36 - 2) / 16 = 3 at frame 10.
    EXPECT_EQ(CreateKey(object, 2), KeyEdit::DONE);
    EXPECT_EQ(CreateKey(object, 1), KeyEdit::NOTHING);
    EXPECT_THAT(object.motions[0].keyFrames, ElementsAre(0, 10, 20));
    EXPECT_THAT(XsOfPart(object, 1), ElementsAre(2, 3, 4));
    EXPECT_THAT(XsOfPart(object, 2), ElementsAre(0, 0, 0));
    EXPECT_THAT(XsOfPart(object, 3), ElementsAre(-2, -2, -2));

    // Moving a key past another keeps each part's value with its frame.
    ASSERT_TRUE(MoveKeyTo(object, 1, 30));
    EXPECT_THAT(object.motions[0].keyFrames, ElementsAre(0, 20, 30));
    EXPECT_THAT(XsOfPart(object, 1), ElementsAre(2, 4, 3));

    object.playhead.frame = 20;
    // The key at the playhead goes from all the parts, not just from part 3.
    ASSERT_TRUE(DeleteKey(object, 3));
    EXPECT_THAT(object.motions[0].keyFrames, ElementsAre(0, 30));
    EXPECT_THAT(XsOfPart(object, 1), ElementsAre(2, 3));
    EXPECT_THAT(XsOfPart(object, 3), ElementsAre(-2, -2));
}

TEST(Object3D, AFullMotionTakesNoKeyAndChangesNone) {
    Object3D object = Arm();
    object.motions[0].keyFrames.clear();
    // Keys on even frames leave 7 free for a refused key, while 6 is key number 3.
    for (int key = 0; key < kMaxKeys; ++key)
        object.motions[0].keyFrames.push_back(key * 2);
    object.parts[2].tracks.Edit(0).assign(kMaxKeys, {.position = {1, 0, 0}});
    const Object3D before = object;
    Object3DPose pasted;
    pasted.parts[2].position = {9, 9, 9};

    object.playhead.frame = 7;
    EXPECT_EQ(CreateKey(object, 2), KeyEdit::TRACK_FULL);
    EXPECT_EQ(PasteKey(object, 2, pasted), KeyEdit::TRACK_FULL);
    // A refusal must leave both the frames and the values alone, or they would no longer match in
    // number.
    EXPECT_EQ(object.motions, before.motions);
    EXPECT_EQ(object.parts, before.parts);

    // On a key that exists, a paste writes every part.
    object.playhead.frame = 6;
    EXPECT_EQ(PasteKey(object, 1, pasted), KeyEdit::DONE);
    EXPECT_THAT(object.parts[2].tracks[0][3].position, IsAt(9, 9, 9));
    EXPECT_THAT(object.parts[1].tracks[0][3].position, IsAt(0, 0, 0));
}

TEST(Object3D, NoMotionLengthStopsThePose) {
    // Lengths of 0 and less have no frames to wrap into, and at 1 the key at 30 lies past the end.
    // Dividing by such a length or by an empty segment would give infinity or NaN.
    for (const int length : {0, -5, 1, 60}) {
        Object3D object = Arm();
        object.motions[0] = {{.used = true, .length = length}, {0, 30}};
        object.parts[1].tracks.Edit(0) = {{.position = {1, 0, 0}}, {.position = {3, 0, 0}}};
        object.playhead.frame = 45;
        AdvancePlayhead(object.playhead, length, 100.5f);
        UpdateObject3DPose(object);
        for (int part = 0; part < CountOf(object.parts); ++part) {
            EXPECT_TRUE(std::isfinite(object.poses[part].posedPosition.x)) << length;
            EXPECT_TRUE(std::isfinite(object.poses[part].at.fraction)) << length;
        }
    }
}

TEST(Object3D, ParentsAreRefusedWhenTheyCannotCarryThePart) {
    Object3D object = Arm();
    object.parts.push_back({.parent = 0});
    const struct {
        // The cases share one object, so their order matters. Part 4 can carry part 2 at first,
        // but then 3 hangs on 2 and 2 on 4, so 4 on 3 would close a loop. A parent that does not
        // exist, 99, becomes the root.
        int part;
        int parent;
        ParentChange outcome;
        int kept;
    } kCases[] = {
        {0, 2, ParentChange::ROOT_HAS_NONE, 0}, {1, 3, ParentChange::FIRST_PART_STAYS, 0},
        {2, 2, ParentChange::OWN_PARENT, 1},    {2, 3, ParentChange::LOOP, 1},
        {2, 4, ParentChange::DONE, 4},          {4, 3, ParentChange::LOOP, 0},
        {3, 99, ParentChange::DONE, 0},
    };
    for (const auto& [part, parent, outcome, kept] : kCases) {
        EXPECT_EQ(SetObject3DPartParent(object, part, parent), outcome) << part << " on " << parent;
        EXPECT_EQ(object.parts[part].parent, kept) << part << " on " << parent;
    }
    EXPECT_FALSE(HasParentLoop(object.parts));
}

}  // namespace
}  // namespace qz
