#pragma once

#include "model/quaternion.h"
#include "model/vectors.h"
#include "platform/ui/input.h"

// Posing bones and object parts in the views. The drags give what the last mouse move means in the active
// view.
namespace qz {

// To be added to a position, or to a scale.
Vec3 MoveDragDelta();
Vec3 ScaleDragDelta();

// Degrees about each axis, of which one at most is not 0. `joint` is where the selected one is posed.
Vec3 RotateDragAngles(Vec3 joint);
// What a key's rotation is multiplied by, on the right, for such angles.
Quaternion RotationOfAngles(Vec3 angles);

// Whether the right button's release ends a click in the perspective view that selects a joint.
bool IsPickingClick();

// A for playback, T, R and G for the tools, and the arrows.
void HandlePosingKey(ui::Key key);

}  // namespace qz
