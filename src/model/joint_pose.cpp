#include "model/joint_pose.h"

namespace qz {

void PoseJoint(JointPoses& poses, int joint, int parent, const std::optional<Transform3D>& keyed) {
    JointPose& pose = poses[joint];
    if (!keyed) {
        pose.keyed = {.position = pose.keyed.position};
        pose.posedPosition = {};
    } else {
        pose.keyed = *keyed;
        pose.posedPosition = keyed->position;
        // The root is its own parent, and must not build on its last pose.
        if (joint != 0) {
            const JointPose& above = poses[parent];
            const Vec3 arm = pose.restPosition - above.restPosition;
            pose.posedPosition +=
                above.posedPosition + TransformPoint(arm, MakeMatrixFromQuaternion(above.keyed.rotation));
        }
    }
    pose.matrix =
        joint == 0 ? Matrix4{} : ComposeMatrixSrt(pose.posedPosition, pose.keyed.rotation, pose.keyed.scale);
}

}  // namespace qz
