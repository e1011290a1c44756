#pragma once

#include "platform/image.h"

namespace qz {

// What faces the light takes the top of the ramp, and what faces away its bottom.
Image MakeToonRamp();

// A ball of fire, for a sprite that is drawn hundreds of times over itself with additive blending.
Image MakeExplosion();

// Stripes of knitting, which run round a solid of revolution.
Image MakeKnit();

}  // namespace qz
