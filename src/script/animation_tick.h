#pragma once

#include "model/scene.h"

namespace qz {

// Moves every animated document on by one frame of its motion, however long the frame took. A script's
// own steps are counted in frames too, so the two stay together.
void TickAnimations(Scene& scene);

}  // namespace qz
