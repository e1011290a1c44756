#pragma once

#include <array>
#include <optional>

#include "model/quaternion.h"
#include "model/vectors.h"

namespace qz {

// Row-major, for row vectors: the translation is row 3, and in a product the left factor acts first.
// The default is the identity.
struct Matrix4 {
    std::array<std::array<float, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    bool operator==(const Matrix4&) const = default;
};

constexpr float DegreesToRadians(float degrees) {
    return degrees * 0.0027777778f * 6.2831855f;
}

Matrix4 MultiplyMatrix(const Matrix4& a, const Matrix4& b);

inline Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    return MultiplyMatrix(a, b);
}

// The fourth column is ignored.
inline Vec3 TransformPoint(Vec3 p, const Matrix4& matrix) {
    const auto& m = matrix.m;
    return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
            p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
            p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
}

// Where the matrix takes the origin.
inline Vec3 TranslationOf(const Matrix4& matrix) {
    return {matrix.m[3][0], matrix.m[3][1], matrix.m[3][2]};
}

Matrix4 MakeTranslationMatrix(Vec3 offset);
Matrix4 MakeScalingMatrix(Vec3 scale);
Matrix4 MakeRotationMatrixX(float degrees);
Matrix4 MakeRotationMatrixY(float degrees);
Matrix4 MakeRotationMatrixZ(float degrees);

// This is the transpose of the usual row-vector form. The quaternions in stored files depend on it.
Matrix4 MakeMatrixFromQuaternion(Quaternion q);

// Nothing for a turn of 120 degrees or more.
std::optional<Quaternion> MakeQuaternionFromMatrix(const Matrix4& matrix);

// Scales, then turns, then moves.
Matrix4 ComposeMatrixSrt(Vec3 translation, Quaternion rotation, Vec3 scale);

// The first angle turns about Y, the second about X and the third backwards about Z; X is applied first.
Matrix4 BuildWorldMatrix(Vec3 position, Vec3 angles, Vec3 scale = kUnitScale);

// Slides each point along the light's direction onto the plane y = 0; straight down for a level light.
Matrix4 MakePlanarShadowMatrix(Vec3 light);

}  // namespace qz
