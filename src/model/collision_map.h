#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/vectors.h"

namespace qz {

inline constexpr int32_t kCollisionMapVersion = 2002010;
inline constexpr int kMaxWalls = 100;  // Of each shape.
inline constexpr int kCollisionModelCount = 10;

// Walls reach infinitely up and down: the y of their centres is only kept.

struct CollisionBox {
    bool used = true;
    Vec3 center;
    float angle = 0.0f;  // Degrees about the vertical.
    float size = 5.0f;   // Half a side.

    bool operator==(const CollisionBox&) const = default;
};

struct CollisionCircle {
    bool used = true;
    Vec3 center;
    float radius = 5.0f;

    bool operator==(const CollisionCircle&) const = default;
};

struct CollisionModel {
    bool used = false;
    std::string name;

    bool operator==(const CollisionModel&) const = default;
};

struct CollisionMap {
    int32_t version = kCollisionMapVersion;
    std::string name = "新規.QZC";
    Vec3 minimum{-32.0f, 0.0f, -32.0f};  // Its y is the ground level.
    Vec3 maximum{32.0f, 32.0f, 32.0f};
    std::vector<CollisionBox> boxes;
    std::vector<CollisionCircle> circles;
    std::string groundMeshName;
    std::array<CollisionModel, kCollisionModelCount> models;

    bool operator==(const CollisionMap&) const = default;
};

}  // namespace qz
