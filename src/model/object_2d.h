#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "model/keys.h"
#include "model/motion.h"
#include "model/outline.h"

namespace qz {

inline constexpr int32_t kObject2DVersion = 2004050;
inline constexpr int kMaxObject2DImages = 32;
inline constexpr int kMaxObject2DParts = 33;  // With the root.

struct Object2DImage {
    std::string name;
    Point pivot;  // In pixels from the top left corner.
    Size size;    // Once the image has been loaded.

    bool operator==(const Object2DImage&) const = default;
};

// What a key of a part holds.
struct PartState2D {
    bool visible = true;
    Transform2D transform;
    int image = 0;  // May name an image that does not exist.
    Rgba color{255, 255, 255, 255};

    bool operator==(const PartState2D&) const = default;
};

// The visibility and the image change at the keys only.
PartState2D InterpolateCatmullRom(const Segment<PartState2D>& segment, float t);

using PartKey2D = Keyframe<PartState2D>;

struct Object2DPart {
    std::string name;
    int parent = 0;
    KeyTracks<PartKey2D> tracks;

    bool operator==(const Object2DPart&) const = default;
};

// A part at the current frame.
struct PartPose2D {
    KeyPosition at;
    PartState2D keyed;
    Matrix4 matrix;  // Includes the parents, but not the object's position.
};

// Images cut out and moved as a tree of parts. Part 0 is the root and is never drawn.
struct Object2D {
    int32_t version = kObject2DVersion;
    std::string name;
    std::vector<Object2DImage> images;
    std::vector<Object2DPart> parts{{}, {}};  // Never empty.
    std::vector<MotionInfo> motions{FirstMotion()};
    std::vector<std::string> sounds = NewSoundList();

    bool shown = false;
    Vec2 position;  // On the logical screen.

    OutlineFlags outlineOpen = kAllOpen;
    Playhead playhead;
    std::array<PartPose2D, kMaxObject2DParts> poses;
};

void CenterObject2DImagePivot(Object2DImage& image);

// Finds each part's key and fraction for the playhead.
void LocateObject2DKeys(Object2D& object);

// Locates and interpolates the keys, and fills `poses`.
void AnimateObject2D(Object2D& object);

}  // namespace qz
