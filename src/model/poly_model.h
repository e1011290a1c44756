#pragma once

#include "model/bone.h"
#include "model/joint_pose.h"
#include "model/mesh.h"
#include "model/motion.h"
#include "model/outline.h"

namespace qz {

inline constexpr int32_t kPolyModelVersion = 2005000;

using BoneKey3D = Keyframe<Transform3D>;
using PolyBone = Bone<Transform3D>;

// What a person edits of a 3D model, and so what undo keeps. Two models are equal when this is.
struct PolyModelContent : Mesh {
    int32_t version = kPolyModelVersion;
    std::string name = "新規.QZP";
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<MotionInfo> motions{FirstMotion()};
    std::vector<PolyBone> bones = NewSkeleton<Transform3D>();  // Never empty.

    bool operator==(const PolyModelContent&) const = default;
};

enum class ShadowMode : int32_t { NONE = 0, PLANAR = 20, PLANAR_DIRECTED = 21, STENCIL = 30 };

struct Shadow {
    ShadowMode mode = ShadowMode::NONE;
    float groundHeight = -0.01f;
    Vec3 direction{0.0f, 1.0f, 0.0f};
};

enum class PolyVertexBufferMode { VBMODE_ARRAYS, VBMODE_GROUP_LISTS, VBMODE_WELDED, VBMODE_BONE_PAIRS };
using enum PolyVertexBufferMode;

// The mesh in the current pose, as SkinPolyModel left it: a table may be behind an edit, or still empty.
struct Skin {
    std::vector<Vec3> positions;
    std::vector<Vec3> vertexNormals;
    std::vector<Vec3> faceNormals;
};

struct PolyModel : PolyModelContent {
    DrawFlags draw;
    std::vector<std::string> sounds = NewSoundList();
    std::array<int32_t, 3> reserved{};  // Motion list files carry these; nothing gives them a meaning.

    Shadow shadow;
    bool visible = true;
    DisplayMode displayMode = DisplayMode::SOLID;
    PolyVertexBufferMode vertexBufferMode = VBMODE_ARRAYS;
    bool rebuildBuffers = true;  // The renderer's copy of the mesh is out of date.
    OutlineFlags outlineOpen = kAllOpen;

    Placement placement;
    Playhead playhead;
    JointPoses poses;
    Skin skin;
};

// Replaces the content, and keeps how and where the destination is shown.
void CopyPolyModel(const PolyModelContent& source, PolyModel& destination);

void SetPolyModelVertexBufferMode(PolyModel& model, PolyVertexBufferMode mode);

}  // namespace qz
