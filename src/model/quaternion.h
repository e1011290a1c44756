#pragma once

namespace qz {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    bool operator==(const Quaternion&) const = default;
};

// The identity for a quaternion that is too short to have a direction.
Quaternion NormalizeQuaternion(Quaternion q);

// The normalised Hamilton product, with `a` on the left.
Quaternion MultiplyQuaternion(Quaternion a, Quaternion b);

}  // namespace qz
