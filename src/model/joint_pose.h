#pragma once

#include <array>
#include <optional>

#include "model/hierarchy.h"
#include "model/keys.h"

namespace qz {

// A 3D bone or object part at the current frame, in the model's space.
struct JointPose {
    KeyPosition at;
    Transform3D keyed;  // Interpolated from the keys; the position is an offset from the rest pose.
    Vec3 restPosition;
    Vec3 posedPosition;
    // Only the position follows the parents: the rotation and the scale are the joint's own.
    Matrix4 matrix;
};

using JointPoses = std::array<JointPose, kMaxBones>;

// `offsetOf` gives a node's rest position relative to its parent. The root lies at the origin.
template <typename Node>
std::array<Vec3, kMaxBones> RestPositions(const std::vector<Node>& nodes, const auto& offsetOf) {
    std::array<Vec3, kMaxBones> positions;
    for (int node = 1; node < CountOf(nodes); ++node) {
        const Vec3 base = IsChained(nodes, node) ? positions[ParentOf(nodes, node)] : Vec3{};
        positions[node] = base + offsetOf(nodes[node]);
    }
    return positions;
}

// Poses one joint, whose rest position is set and whose parent is posed. `keyed` is nothing without keys.
void PoseJoint(JointPoses& poses, int joint, int parent, const std::optional<Transform3D>& keyed);

// `keyedOf` gives the interpolated keys of the node with that number.
template <typename Node>
void PoseJoints(JointPoses& poses, const std::vector<Node>& nodes, const std::array<Vec3, kMaxBones>& rest,
                const auto& keyedOf) {
    for (const int node : ParentsFirst(nodes)) {
        poses[node].restPosition = rest[node];
        PoseJoint(poses, node, ParentOf(nodes, node), keyedOf(node));
    }
}

}  // namespace qz
