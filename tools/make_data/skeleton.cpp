/*
 * Builds a character's bones as a tree under the root and keys a looping walk onto them.
 * AddSkeleton runs first and returns the bone numbers that AnimateWalk needs. For each key frame,
 * AnimateWalk sets the rotations, skins the mesh in that pose and then uses the lowest vertex to
 * set the body's height.
 */
#include "skeleton.h"

#include "model/bounds.h"
#include "model/poly_model_pose.h"

namespace qz {
namespace {

constexpr int kWalkFrames = 60;
constexpr int kFramesPerKey = 5;

uint16_t AddBone(PolyModel& model, std::string name, int parent, Vec3 offset) {
    model.bones.push_back({std::move(name), parent, {offset}});
    return static_cast<uint16_t>(model.bones.size() - 1);
}

Limbs AddLimbs(PolyModel& model, int body, float side, const std::string& sideName) {
    Limbs limbs{side};
    limbs.arm = AddBone(model, sideName + "腕", body, {side * 1.7f, 3.0f, 0.0f});
    limbs.thigh = AddBone(model, sideName + "もも", body, {side * 1.2f, -0.3f, 0.0f});
    limbs.shin = AddBone(model, sideName + "すね", limbs.thigh, {0.0f, -1.8f, 0.0f});
    limbs.foot = AddBone(model, sideName + "足", limbs.shin, {0.0f, -1.5f, 0.0f});
    return limbs;
}

// A bone's rotation is its own and not its parent's too, so each angle here is against the upright. A
// positive pitch swings what hangs from the bone forwards.
void AddWalkKey(PolyModel& model, const Skeleton& skeleton, int frame) {
    const auto addKey = [&](int bone, float pitch, float yaw = 0.0f, float roll = 0.0f) {
        const Matrix4 rotation = BuildWorldMatrix({}, {yaw, pitch, roll});
        model.bones[bone].tracks.Edit(0).push_back(
            {frame, {.rotation = MakeQuaternionFromMatrix(rotation).value_or(Quaternion{})}});
    };
    // One cycle takes 60 frames, so frame 15 is a quarter turn. The left leg then has stride 1 and
    // lift 0, which puts thigh and shin both at 26 degrees: a straight leg.
    const float phase = DegreesToRadians(360.0f * frame / kWalkFrames);
    addKey(skeleton.body, -2.0f, 6.0f * std::sin(phase), -2.5f * std::cos(phase));
    addKey(skeleton.head, 2.0f * std::sin(2 * phase), -3.0f * std::sin(phase), 2.0f * std::cos(phase));
    for (const Limbs& limbs : skeleton.limbs) {
        const float stride = limbs.side * std::sin(phase);
        // The knee bends only while the leg is on its way forwards.
        const float lift = std::max(limbs.side * std::cos(phase), 0.0f);
        // The sign is opposite to the thigh's, so an arm swings against the leg on its own side.
        addKey(limbs.arm, -32.0f * stride);
        addKey(limbs.thigh, 26.0f * stride + 28.0f * lift);
        // At frame 0 the left lift is 1 and the stride 0: the thigh is at 28 and the shin at -36,
        // a knee bent by 64 degrees.
        addKey(limbs.shin, 26.0f * stride - 36.0f * lift);
        addKey(limbs.foot, 16.0f * stride - 8.0f * lift);
    }
}

}  // namespace

Skeleton AddSkeleton(PolyModel& model) {
    Skeleton skeleton;
    skeleton.body = AddBone(model, "体", 0, {0.0f, 4.6f, 0.0f});
    skeleton.head = AddBone(model, "頭", skeleton.body, {0.0f, 3.9f, 0.0f});
    // A braced list is evaluated in order, so the left bones always get the lower numbers.
    skeleton.limbs = {AddLimbs(model, skeleton.body, 1.0f, "左"),
                      AddLimbs(model, skeleton.body, -1.0f, "右")};
    return skeleton;
}

void AnimateWalk(PolyModel& model, const Skeleton& skeleton) {
    model.motions[0] = {.used = true, .name = "歩く", .length = kWalkFrames};
    // The root is skipped. Clearing the others keeps a second call from adding its keys to the old
    // ones.
    for (PolyBone& bone : std::span(model.bones).subspan(1))
        bone.tracks.Edit(0).clear();
    // The last key is at 55, as frame 60 would repeat the phase of frame 0.
    for (int frame = 0; frame < kWalkFrames; frame += kFramesPerKey) {
        AddWalkKey(model, skeleton, frame);
        model.playhead.frame = frame;
        SkinPolyModel(model);
        Bounds bounds;
        for (const Vec3 position : model.skin.positions)
            bounds.Add(position);
        // The body's newest key is the one AddWalkKey has just added for this frame. A lowest
        // vertex at 0.4 gives a y of -0.4.
        model.bones[skeleton.body].tracks.Edit(0).back().value.position.y = -bounds.minimum.y;
    }
}

}  // namespace qz
