/*
 * Small value types for points, directions and colours, with the arithmetic that the model code
 * builds on. The operators take their operands by value and work component by component; only +=
 * and -= change an operand. Length and normalising rest on DotVec3.
 */
#pragma once

#include <cmath>

namespace qz {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    // Compares exactly, with no tolerance; a NaN component makes a value unequal even to itself.
    bool operator==(const Vec2&) const = default;
};

// Space is left-handed, with Y up.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    bool operator==(const Vec3&) const = default;
};

// The channels run from 0 to 255.
struct Color {
    // The default is opaque white.
    float r = 255.0f;
    float g = 255.0f;
    float b = 255.0f;
    float a = 255.0f;

    bool operator==(const Color&) const = default;
};

inline constexpr Vec3 kUnitScale{1.0f, 1.0f, 1.0f};

// clang-format off
constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator*(Vec2 v, float s) { return {v.x * s, v.y * s}; }

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator-(Vec3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vec3 operator*(Vec3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
// Zero is not checked for here; NormalizeVector tests the length before it divides.
constexpr Vec3 operator/(Vec3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
constexpr Vec3& operator+=(Vec3& a, Vec3 b) { return a = a + b; }
constexpr Vec3& operator-=(Vec3& a, Vec3 b) { return a = a - b; }

// A flat point lies in the plane z = 0.
constexpr Vec3 ToVec3(Vec2 v) { return {v.x, v.y, 0.0f}; }
// Lets generic code call ToVec3 on flat and spatial points alike.
constexpr Vec3 ToVec3(Vec3 v) { return v; }
constexpr Vec2 ToVec2(Vec3 v) { return {v.x, v.y}; }
// clang-format on

constexpr float DotVec3(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// X cross Y gives +Z. Swapping the arguments flips the sign.
constexpr Vec3 CrossVec3(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float GetVectorLength(Vec3 v) {
    return std::sqrt(DotVec3(v, v));
}

// The zero vector for one that has no direction.
inline Vec3 NormalizeVector(Vec3 v) {
    const float length = GetVectorLength(v);
    // isnormal turns away zero, subnormal, infinite and NaN lengths. The squares can leave the
    // float range before the vector does: (1e30, 0, 0) has an infinite length here and gives the
    // zero vector.
    return std::isnormal(length) ? v / length : Vec3{};
}

// The sum of the distances along the axes, with no square root: from the origin to (1, 2, 3) it is
// 6. It is never shorter than the straight line, up to rounding.
inline float ManhattanDistance(Vec3 a, Vec3 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
}

}  // namespace qz
