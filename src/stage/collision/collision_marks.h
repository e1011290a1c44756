#pragma once

#include "model/collision_map.h"

namespace qz {

// The current map's walls and bounds, and the characters' reach and footing. Either wall may be null.
void DrawCollisionMarks(const CollisionBox* selectedBox, const CollisionCircle* selectedCircle);

}  // namespace qz
