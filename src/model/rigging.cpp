/*
 * Binds vertices to bones and edits the skeleton while keeping weights, parents and outline flags
 * in step with the bone numbers. The templates in the unnamed namespace serve both 2D and 3D
 * models. Automatic weighting measures the distance to bone centres taken from the rest pose,
 * while CopySkinFromModel takes weights from another model's nearest vertices.
 */
#include "model/rigging.h"

#include "model/nearest_point.h"
#include "model/poly_model_pose.h"

namespace qz {
namespace {

// The mean of each bone's own position and those of its children.
std::array<Vec3, kMaxBones> BoneCenters(const auto& model, const std::array<Vec3, kMaxBones>& rest) {
    // The root's entry stays unset, as NearestBone starts at 1. A bone at x = 0 with one child at
    // x = 4 has its centre at 2.
    std::array<Vec3, kMaxBones> centers;
    for (int bone = 1; bone < CountOf(model.bones); ++bone) {
        Vec3 sum = rest[bone];
        float count = 1.0f;
        for (int child = 1; child < CountOf(model.bones); ++child) {
            if (model.bones[child].parent == bone) {
                sum += rest[child];
                ++count;
            }
        }
        centers[bone] = sum / count;
    }
    return centers;
}

uint16_t NearestBone(Vec3 position, std::span<const Vec3> centers) {
    size_t nearest = 1;
    float least = 99999.9f;
    for (size_t bone = 1; bone < centers.size(); ++bone) {
        const float distance = ManhattanDistance(position, centers[bone]);
        // On a tie the lower bone number stays.
        if (distance < least) {
            least = distance;
            nearest = bone;
        }
    }
    return static_cast<uint16_t>(nearest);
}

void AssignAutomaticWeights(auto& model, const std::array<Vec3, kMaxBones>& rest) {
    const std::array<Vec3, kMaxBones> centers = BoneCenters(model, rest);
    for (size_t vertex = 0; vertex < model.positions.size(); ++vertex) {
        if (model.weights[vertex].automatic) {
            const uint16_t bone =
                NearestBone(ToVec3(model.positions[vertex]), {centers.data(), model.bones.size()});
            model.weights[vertex] = {.boneA = bone, .weight = 1.0f};
        }
    }
}

bool AppendBone(auto& model, int parent) {
    const int added = CountOf(model.bones);
    if (added >= kMaxBones)
        return false;
    // What still names a bone that is gone must not attach itself to the new one.
    for (VertexWeight& weight : model.weights) {
        // With five bones, a leftover 5 would suddenly mean the bone about to be added, so it goes
        // to the root first.
        for (uint16_t* number : {&weight.boneA, &weight.boneB})
            *number = *number == added ? 0 : *number;
    }
    // Parents are resolved while the list still lacks the new bone, for the same reason.
    for (int bone = 0; bone < added; ++bone)
        model.bones[bone].parent = ParentOf(model.bones, bone);

    model.bones.push_back({.parent = parent});
    if constexpr (requires { model.outlineOpen; })
        for (int bone = added, steps = DepthOf(model.bones, added); steps >= 0; --steps) {
            model.outlineOpen.set(bone);
            bone = ParentOf(model.bones, bone);
        }
    return true;
}

}  // namespace

void AutoAssignPolyBoneWeights(PolyModel& model) {
    AssignAutomaticWeights(model, GetRestPolyBonePositions(model));
    model.rebuildBuffers = true;
}

void AutoAssignBoneWeights2D(BoneModel2D& model) {
    AssignAutomaticWeights(model, GetRestBone2DPositions(model));
}

bool AddBone(PolyModel& model, int parent) {
    return AppendBone(model, parent);
}

bool AddBone(BoneModel2D& model, int parent) {
    return AppendBone(model, parent);
}

bool DeletePolyBone(PolyModel& model, int bone) {
    if (bone == 0 || !IsIndexOf(bone, model.bones))
        return false;
    // The parent and the weights are settled while the old numbering still holds, before
    // RemoveNode changes it.
    const int heir = ParentOf(model.bones, bone);
    for (VertexWeight& weight : model.weights) {
        for (uint16_t* number : {&weight.boneA, &weight.boneB})
            *number = static_cast<uint16_t>(RenumberAfterRemoval(*number, bone, heir));
    }
    RemoveNode(model.bones, bone);
    // The flags move down with the bones. Deleting bone 2 of six leaves five, and flags 2 to 4
    // take over those of 3 to 5; the spare last flag keeps `later + 1` in range.
    for (int later = bone; later < CountOf(model.bones); ++later)
        model.outlineOpen[later] = model.outlineOpen[later + 1];
    model.rebuildBuffers = true;
    return true;
}

void CopySkinFromModel(PolyModel& model, const PolyModelContent& source) {
    // NearestPoint needs at least one point.
    if (!source.positions.empty()) {
        const NearestPoint nearest(source.positions);
        for (size_t vertex = 0; vertex < model.positions.size(); ++vertex) {
            model.weights[vertex] = source.weights[nearest.Find(model.positions[vertex])];
            // Marks the copied weight as chosen, so that automatic assignment leaves it alone.
            model.weights[vertex].automatic = false;
        }
    }
    // The copied weights refer to the source's bone numbers, so its bones must come along.
    model.motions = source.motions;
    model.bones = source.bones;
    if (!IsIndexOf(model.playhead.motion, model.motions))
        model.playhead.motion = 0;
    model.rebuildBuffers = true;
}

}  // namespace qz
