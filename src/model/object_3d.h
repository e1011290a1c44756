#pragma once

#include "model/poly_model.h"

namespace qz {

inline constexpr int32_t kObject3DVersion = 2005000;
inline constexpr int kMaxObject3DParts = kMaxBones;  // With the root.

// All parts have their keys at the same frames.
struct Object3DMotion : MotionInfo {
    KeyTrack<int> keyFrames{0};

    bool operator==(const Object3DMotion&) const = default;
};

using Object3DPartKey = Transform3D;

struct Object3DPart {
    std::string fileName = "新規.QZP";
    bool loaded = false;  // Whether the part has a model file.
    bool shown = false;
    int parent = 0;
    Vec3 pivot;  // Relative to the parent.
    // One value for each of the motion's key frames; those that are missing have the default.
    KeyTracks<Object3DPartKey> tracks;
    PolyModel model;  // Always in its rest pose.

    bool operator==(const Object3DPart&) const = default;
};

// Models from files of their own, moved as a tree of rigid parts. Part 0 is the root and is never drawn.
struct Object3D {
    int32_t version = kObject3DVersion;
    std::string name = "新規.QZO";
    std::vector<Object3DPart> parts{Object3DPart{.loaded = true}};  // Never empty.
    std::vector<Object3DMotion> motions{{FirstMotion()}};
    std::vector<std::string> sounds = NewSoundList();

    Placement placement;
    OutlineFlags outlineOpen = kAllOpen;
    Playhead playhead;
    JointPoses poses;
};

// As SetPartParent.
ParentChange SetObject3DPartParent(Object3D& object, int part, int parent);

// Hands the part's children to its parent. False for the root and for a part that does not exist.
bool DeleteObject3DPart(Object3D& object, int part);

// Finds the key and fraction for the playhead, which are the same for every part.
void LocateObject3DKey(Object3D& object);

// Locates and interpolates the keys, and fills `poses`.
void UpdateObject3DPose(Object3D& object);

// The posed part's rotation, followed by those of its parents.
Matrix4 GetObject3DRotationMatrix(const Object3D& object, int part);

}  // namespace qz
