#pragma once

#include "model/poly_model.h"

namespace qz {

// The bones of one side of the character.
struct Limbs {
    float side = 0.0f;  // The sign of x.
    uint16_t arm = 0;
    uint16_t thigh = 0;
    uint16_t shin = 0;
    uint16_t foot = 0;
};

struct Skeleton {
    uint16_t body = 0;
    uint16_t head = 0;
    std::array<Limbs, 2> limbs;
};

// Gives the model, which must have no bone but the root, the character's bones.
Skeleton AddSkeleton(PolyModel& model);

// Makes the first motion a walk. The mesh must be there, as the body is lowered until a foot is on the
// ground.
void AnimateWalk(PolyModel& model, const Skeleton& skeleton);

}  // namespace qz
