/*
 * Builds the 4x4 matrices that place models and cast their shadows, and reads quaternions back
 * from rotation matrices. Each builder starts from the identity and fills in what it needs. The
 * composing functions chain the results with the left factor acting first, so the factors stand in
 * the order of the steps.
 */
#include "model/matrix.h"

#include "base/numbers.h"

namespace qz {
namespace {

// Turns axis `from` towards axis `to`.
Matrix4 MakeRotation(int from, int to, float degrees) {
    const float radians = DegreesToRadians(degrees);
    Matrix4 rotation;
    rotation.m[from][from] = rotation.m[to][to] = std::cos(radians);
    rotation.m[from][to] = std::sin(radians);
    rotation.m[to][from] = -rotation.m[from][to];
    return rotation;
}

}  // namespace

Matrix4 MultiplyMatrix(const Matrix4& a, const Matrix4& b) {
    Matrix4 product;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            product.m[row][column] = a.m[row][0] * b.m[0][column] + a.m[row][1] * b.m[1][column] +
                                     a.m[row][2] * b.m[2][column] + a.m[row][3] * b.m[3][column];
        }
    }
    return product;
}

Matrix4 MakeTranslationMatrix(Vec3 offset) {
    Matrix4 translation;
    translation.m[3] = {offset.x, offset.y, offset.z, 1.0f};
    return translation;
}

Matrix4 MakeScalingMatrix(Vec3 scale) {
    Matrix4 scaling;
    scaling.m[0][0] = scale.x;
    scaling.m[1][1] = scale.y;
    scaling.m[2][2] = scale.z;
    return scaling;
}

Matrix4 MakeRotationMatrixX(float degrees) {
    return MakeRotation(1, 2, degrees);
}

Matrix4 MakeRotationMatrixY(float degrees) {
    // From Z to X, not X to Z, which keeps the cyclic order of the other two axes: 90 degrees
    // takes +Z to +X.
    return MakeRotation(2, 0, degrees);
}

Matrix4 MakeRotationMatrixZ(float degrees) {
    return MakeRotation(0, 1, degrees);
}

Matrix4 MakeMatrixFromQuaternion(Quaternion q) {
    const auto [x, y, z, w] = q;
    Matrix4 rotation;
    rotation.m[0] = {1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w), 0};
    rotation.m[1] = {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w), 0};
    rotation.m[2] = {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y), 0};
    return rotation;
}

std::optional<Quaternion> MakeQuaternionFromMatrix(const Matrix4& matrix) {
    const auto& m = matrix.m;
    const float trace = m[0][0] + m[1][1] + m[2][2];
    // A pure rotation has the trace 1 + 2 cos(angle), which is 0 at 120 degrees. The negated test
    // also turns away a NaN.
    if (!(trace > 0.0f))
        return std::nullopt;
    // With m[3][3] at 1 the sum is 4 * w * w, so s is 2w. A quarter turn has trace 1, giving s =
    // 1.414 and w = 0.707. The matrix must hold no scale.
    const float s = std::sqrt(trace + m[3][3]);
    return Quaternion{(m[2][1] - m[1][2]) / (2 * s), (m[0][2] - m[2][0]) / (2 * s),
                      (m[1][0] - m[0][1]) / (2 * s), s * 0.5f};
}

Matrix4 ComposeMatrixSrt(Vec3 translation, Quaternion rotation, Vec3 scale) {
    return MakeScalingMatrix(scale) * MakeMatrixFromQuaternion(rotation) * MakeTranslationMatrix(translation);
}

Matrix4 BuildWorldMatrix(Vec3 position, Vec3 angles, Vec3 scale) {
    return MakeScalingMatrix(scale) * MakeRotationMatrixX(angles.y) * MakeRotationMatrixY(angles.x) *
           MakeRotationMatrixZ(-angles.z) * MakeTranslationMatrix(position);
}

Matrix4 MakePlanarShadowMatrix(Vec3 light) {
    Matrix4 shadow;
    // Height shifts x and z and is then dropped: under light (1, 2, 0), the point (3, 4, 0) lands
    // at x = 3 - 4 * 0.5 = 1.
    shadow.m[1] = {DivideOrZero(-light.x, light.y), 0.0f, DivideOrZero(-light.z, light.y), 0.0f};
    return shadow;
}

}  // namespace qz
