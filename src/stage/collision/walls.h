#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "base/numbers.h"
#include "model/collision_map.h"

namespace qz {

// A list of square or of round walls. One from a file may have entries that are not in use.

inline float& SizeOf(CollisionBox& box) {
    return box.size;
}

inline float& SizeOf(CollisionCircle& circle) {
    return circle.radius;
}

// The new wall's number; nothing when the list is full.
template <typename Wall>
std::optional<int> AddWall(std::vector<Wall>& walls, Wall wall) {
    const auto index = static_cast<int>(std::ranges::find(walls, false, &Wall::used) - walls.begin());
    if (index >= kMaxWalls)
        return std::nullopt;
    walls.resize(std::max(CountOf(walls), index + 1));
    walls[index] = wall;
    return index;
}

// The others close up.
template <typename Wall>
void DeleteWall(std::vector<Wall>& walls, int index) {
    walls[index].used = false;
    std::erase_if(walls, [](const Wall& wall) { return !wall.used; });
}

}  // namespace qz
