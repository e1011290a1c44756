/*
 * Prints vectors, rectangles and colours as readable text in failed expectations, and gives
 * matchers that compare points with a small tolerance.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "base/geometry.h"
#include "model/vectors.h"

namespace qz {

inline void PrintTo(Vec2 v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ")";
}

inline void PrintTo(Vec3 v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ")";
}

// The plus signs promote each channel to int, so that a byte prints as a number and not as a
// character.
inline void PrintTo(Rgba color, std::ostream* out) {
    *out << "(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

MATCHER_P(IsNear, expected, "is near " + testing::PrintToString(expected)) {
    // The differences along the three axes are added up, so 0.0005 on each makes 0.0015 and does
    // not match.
    return ManhattanDistance(ToVec3(arg), ToVec3(expected)) < 1e-3f;
}

inline auto IsAt(float x, float y, float z = 0.0f) {
    return IsNear(Vec3{x, y, z});
}

}  // namespace qz
