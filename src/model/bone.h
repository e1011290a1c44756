#pragma once

#include <string>
#include <vector>

#include "model/hierarchy.h"
#include "model/keys.h"

namespace qz {

template <typename Transform>
struct Bone {
    std::string name = "ボーン";
    int parent = 0;
    Transform rest;  // Relative to the parent.
    KeyTracks<Keyframe<Transform>> tracks;

    bool operator==(const Bone&) const = default;
};

// The root and one child.
template <typename Transform>
std::vector<Bone<Transform>> NewSkeleton() {
    return {{.name = "親ボーン"}, {}};
}

}  // namespace qz
