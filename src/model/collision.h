#pragma once

#include <array>
#include <optional>

#include "base/random.h"
#include "model/scene.h"

namespace qz {

// The model in the slot of the same number.
struct CollisionCharacter {
    bool active = false;
    float radius = 3.0f + RandomBelow(5);
    std::optional<int> groundFace;  // The face of the ground mesh that it last stood on.
};

// The trial of a map with test characters. None of it is stored.
struct CollisionTrial {
    std::array<CollisionCharacter, kPolyModelSlotCount> characters;
    float wallHeight = 0.0f;  // Where walls are drawn and picked: above all of the ground.
};

std::optional<Vec3> IntersectSegmentTriangle(Vec3 start, Vec3 end, const std::array<Vec3, 3>& triangle);

// One frame: each character sinks, is pushed out of the others and the walls, and is lifted onto the ground.
void ResolveCollisionMapCharacters(const CollisionMap& map, PolyModelSlots& models, CollisionTrial& trial);

}  // namespace qz
