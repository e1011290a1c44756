/*
 * Edits and poses a 3D object made of rigid parts. The key frames belong to the motion, so one
 * located position is copied to each pose, and UpdateObject3DPose then interpolates each part's
 * own values there. The rotation query reads the keyed poses, so the object must have been posed
 * before it.
 */
#include "model/object_3d.h"

#include <utility>

namespace qz {

ParentChange SetObject3DPartParent(Object3D& object, int part, int parent) {
    return SetPartParent(object.parts, part, parent);
}

bool DeleteObject3DPart(Object3D& object, int part) {
    if (part == 0 || !IsIndexOf(part, object.parts))
        return false;
    RemoveNode(object.parts, part);
    return true;
}

void LocateObject3DKey(Object3D& object) {
    const Object3DMotion& motion = CurrentMotion(object);
    const KeyPosition at = LocateKey(motion.keyFrames, object.playhead.frame, motion.length);
    for (JointPose& pose : object.poses)
        pose.at = at;
}

void UpdateObject3DPose(Object3D& object) {
    LocateObject3DKey(object);
    const int keyCount = CountOf(CurrentMotion(object).keyFrames);
    const auto rest = RestPositions(object.parts, [](const Object3DPart& part) { return part.pivot; });
    PoseJoints(object.poses, object.parts, rest, [&](int part) -> std::optional<Transform3D> {
        // Without key frames there is no ring to interpolate, so the part gets no keyed transform.
        if (keyCount == 0)
            return std::nullopt;
        const KeyTrack<Object3DPartKey>& track = object.parts[part].tracks[object.playhead.motion];
        return InterpolateRing(keyCount, object.poses[part].at,
                               [&](int key) { return EntryOrDefault(track, key); });
    });
}

Matrix4 GetObject3DRotationMatrix(const Object3D& object, int part) {
    if (part == 0)
        return {};
    const Matrix4 own = MakeMatrixFromQuaternion(object.poses[part].keyed.rotation);
    // Recursion ends at the root or at the first part that is not chained to its parent.
    return IsChained(object.parts, part)
               ? own * GetObject3DRotationMatrix(object, ParentOf(object.parts, part))
               : own;
}

}  // namespace qz
