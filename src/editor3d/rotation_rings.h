#pragma once

#include "model/vectors.h"

// Three rings round the selected bone or part, at its posed position `joint`, in the perspective view.
namespace qz {

// The ring that a rotation would use, or is using: 0 turns about Y, 1 about X and 2 about Z. It is
// kNoHighlight when none is near the cursor, for another tool, and for the root.
int RotationRing(Vec3 joint);

// Returns the same, for the joint crosses.
int DrawRotationRings(Vec3 joint);

// The bones and parts of a new document stand at the floor's centre, low in the main view. This is the lowest
// row of that view that the rings round a joint there reach, as an editor first shows the view.
int LowestRingRowAtFloorCentre();

}  // namespace qz
