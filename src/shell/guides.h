#pragma once

#include "model/vectors.h"

namespace qz {

// The grids and the gizmo. A mode's draw hooks call them, for the view being drawn.

// In the main view, on the plane y = 0.
void DrawFloorGrid();

// In an orthographic view a line for each unit; on the logical screen a cross.
void DrawOrthoGrid();

// The three axes, at the point that the camera orbits. While it is `active`, a move goes along one of them,
// and the others are dimmed.
void DrawAxisGizmo(bool active);

// The axis whose end was nearest to the mouse when the gizmo was last drawn without the left button held.
float Vec3::*GizmoAxis();

}  // namespace qz
