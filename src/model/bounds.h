/*
 * Grows a box point by point from an inverted start, so that the first point sets both corners.
 */
#pragma once

#include <algorithm>
#include <limits>

#include "model/vectors.h"

namespace qz {

// The box around the points added so far.
struct Bounds {
    static constexpr float kFar = std::numeric_limits<float>::max();

    Vec3 minimum{kFar, kFar, kFar};
    Vec3 maximum{-kFar, -kFar, -kFar};

    void Add(Vec3 p) {
        minimum = {std::min(minimum.x, p.x), std::min(minimum.y, p.y), std::min(minimum.z, p.z)};
        maximum = {std::max(maximum.x, p.x), std::max(maximum.y, p.y), std::max(maximum.z, p.z)};
    }

    bool IsEmpty() const { return minimum.x > maximum.x; }
    // Halving before adding keeps large coordinates from overflowing. For an empty box the halves
    // cancel out to zero.
    Vec3 Center() const { return minimum * 0.5f + maximum * 0.5f; }
    Vec3 Extent() const { return maximum - minimum; }
};

}  // namespace qz
