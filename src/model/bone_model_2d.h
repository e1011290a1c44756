#pragma once

#include "model/bone.h"
#include "model/mesh.h"
#include "model/motion.h"
#include "model/outline.h"

namespace qz {

using BoneKey2D = Keyframe<Transform2D>;
using Bone2D = Bone<Transform2D>;

// A 2D bone at the current frame, in the model's space.
struct BonePose2D {
    KeyPosition at;
    Transform2D keyed;  // Interpolated from the keys; the position is an offset from the rest pose.
    Vec3 restPosition;
    Matrix4 matrix;  // Includes the parents.
};

// A flat mesh that bones deform. Its faces use no normals.
struct BoneModel2D : Mesh {
    int32_t version = 2005000;
    std::string name = "新規.QZB";
    std::vector<Vec2> positions;
    std::vector<MotionInfo> motions{FirstMotion()};
    std::vector<Bone2D> bones = NewSkeleton<Transform2D>();  // Never empty.
    DrawFlags draw;
    std::vector<std::string> sounds = NewSoundList();

    bool inUse = false;  // Only then is it posed and drawn.
    DisplayMode displayMode = DisplayMode::SOLID;
    Transform2D placement;  // Drawing uses the position alone.

    OutlineFlags outlineOpen = kAllOpen;
    Playhead playhead;
    std::array<BonePose2D, kMaxBones> poses;
    std::vector<Vec2>
        deformedPositions;  // As SkinBoneModel2D left them: maybe behind an edit, or still empty.
};

// From the bones as they are now, whether or not the model has been posed since they changed.
std::array<Vec3, kMaxBones> GetRestBone2DPositions(const BoneModel2D& model);

// Finds each bone's key and fraction for the playhead.
void LocateBoneModel2DKeys(BoneModel2D& model);

// Fills `poses` and `deformedPositions`.
void SkinBoneModel2D(BoneModel2D& model);

}  // namespace qz
