#pragma once

#include "model/poly_model.h"
#include "shell/context.h"
#include "shell/editor_tools.h"
#include "shell/view_table.h"

namespace qz {

// One step of a left drag of the modelling tools: what the selection does when the mouse moves by `delta`
// pixels in `view`. They change positions alone; the caller recomputes the normals when the drag ends.

struct DragStep {
    Point delta;
    Point pressOrigin;  // The pivot of turning and scaling in a flat view.
};

// Degrees of the perspective view's orbit.
struct Orbit {
    float yaw = 0.0f;
    float pitch = 0.0f;
};

struct MoveSettings {
    ModelingAxisMode axisMode = ModelingAxisMode::VIEW_PLANE;
    float Vec3::*gizmoAxis = &Vec3::x;
    Orbit orbit;
};

// Along the face normals, each vertex goes once for each corner of a selected face that uses it. Otherwise
// the selected vertices follow the mouse in the view's plane, or go along the gizmo's axis in perspective.
void MoveSelection(PolyModel& model, const SelectionBuffers& selection, const View& view,
                   const MoveSettings& settings, DragStep step);

// Only in a flat view: turns about the point under the press, counter-clockwise as the mouse goes up or left.
void RotateSelection(PolyModel& model, const SelectionBuffers& selection, const View& view, DragStep step);

// In a flat view about the point under the press, each screen axis by itself; in perspective about the
// model's origin, uniformly.
void ScaleSelection(PolyModel& model, const SelectionBuffers& selection, const View& view, DragStep step);

}  // namespace qz
