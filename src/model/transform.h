#pragma once

#include "model/matrix.h"

namespace qz {

// What a key of a 3D bone or part holds.
struct Transform3D {
    Vec3 position;
    Quaternion rotation;
    Vec3 scale = kUnitScale;

    bool operator==(const Transform3D&) const = default;
};

// What a key of a 2D bone holds, and where a 2D model stands on the logical screen.
struct Transform2D {
    Vec2 position;
    float rotation = 0.0f;  // Degrees, clockwise on the screen.
    Vec2 scale{1.0f, 1.0f};

    bool operator==(const Transform2D&) const = default;
};

// Where a 3D model or object stands in the world.
struct Placement {
    Vec3 position;
    Vec3 angles;  // As BuildWorldMatrix takes them.
    Vec3 scale = kUnitScale;

    bool operator==(const Placement&) const = default;
};

inline Matrix4 MatrixOf(const Placement& placement) {
    return BuildWorldMatrix(placement.position, placement.angles, placement.scale);
}

inline Matrix4 MatrixOf(const Transform2D& transform) {
    return BuildWorldMatrix(ToVec3(transform.position), {0.0f, 0.0f, -transform.rotation},
                            {transform.scale.x, transform.scale.y, 1.0f});
}

}  // namespace qz
