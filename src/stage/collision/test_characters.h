#pragma once

#include "model/collision.h"

namespace qz {

// The characters that try a map out. The first of them is the player's.

// Where their file can't be loaded, that is shown once and they are invisible.
void PlaceTestCharacters();
void RemoveTestCharacters();

// One frame: the arrow keys walk the player, the map holds everyone back, and the camera follows.
void MoveTestCharacters();

const CollisionTrial& Trial();
Vec3 PlayerPosition();

}  // namespace qz
