#pragma once

#include <span>

#include "model/bone_model_2d.h"
#include "shell/context.h"

namespace qz {

// The edits of the 2D modelling sub-mode: functions of a bone model and its selection, in model units (the
// logical screen's, from the model's placement). One whose result would not fit changes nothing and returns
// false.

enum class Primitive2D { TRIANGLE, SQUARE, CIRCLE };

// A white face for each of its polygons, every corner with a vertex, a colour and a UV of its own, in `group`
// (the first one when there is no such group). It becomes the only selection, of faces and vertices alike.
// The new vertices are automatic; handing them to their bones is the caller's.
bool AddPrimitive2D(BoneModel2D& model, SelectionBuffers& selection, Primitive2D primitive, int group);

// One white face through these points, each a new automatic vertex whose UV the front projection of a
// primitive would give it. Its corners share the colour table's last white, which is added when there is
// none. Selected in face mode, its vertices in vertex mode.
bool AppendFreePolygon2D(BoneModel2D& model, SelectionBuffers& selection, std::span<const Vec2> points,
                         int group);

// The drags of the selected vertices by one mouse move of `delta` pixels. Turning and scaling go about the
// pivot, the point under the press.
void MoveSelectedVertices2D(BoneModel2D& model, const SelectionBuffers& selection, Point delta);
// Half a degree for each pixel up or left, counter-clockwise on the screen.
void RotateSelectedVertices2D(BoneModel2D& model, const SelectionBuffers& selection, Vec2 pivot, Point delta);
// Each axis by itself: right and up make the selection larger.
void ScaleSelectedVertices2D(BoneModel2D& model, const SelectionBuffers& selection, Vec2 pivot, Point delta);

}  // namespace qz
