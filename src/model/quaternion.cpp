/*
 * Normalises and multiplies quaternions; products are normalised too, so rounding does not build
 * up over a chain of them.
 */
#include "model/quaternion.h"

#include <cmath>

namespace qz {

Quaternion NormalizeQuaternion(Quaternion q) {
    constexpr double kShortest = 1e-7;
    const auto square = [](double value) { return value * value; };
    // Doubles keep the squares in range: 1e30 squared overflows a float. A NaN or infinite
    // component makes the length non-finite and so gives the identity.
    const double length = std::sqrt(square(q.x) + square(q.y) + square(q.z) + square(q.w));
    if (!std::isfinite(length) || length < kShortest)
        return {};
    const auto scaled = [&](float value) { return static_cast<float>(value / length); };
    return {scaled(q.x), scaled(q.y), scaled(q.z), scaled(q.w)};
}

Quaternion MultiplyQuaternion(Quaternion a, Quaternion b) {
    return NormalizeQuaternion({
        a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
        a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
        a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
        a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
    });
}

}  // namespace qz
