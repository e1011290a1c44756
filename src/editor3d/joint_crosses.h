#pragma once

#include <optional>

#include "model/object_3d.h"
#include "shell/bone_marks.h"
#include "shell/view_table.h"

namespace qz {

// Where the view shows a point of the world. Nothing for one behind the eye.
std::optional<Point> PlaceIn(const View& view, Vec3 point);

// The joints of 3D bones and object parts. The root's is never shown or picked.

inline constexpr int kNoHighlight = -1;

// A cross along the three axes at each joint, in the view being drawn; while the left or the middle button is
// held, at the current one alone. Of that one, the `highlight` arm is yellow: 0 is Y, 1 is X and 2 is Z.
void DrawBoneJointCrosses3D(const PolyModel& model, BonePlace place, int highlight = kNoHighlight);
void DrawPartJointCrosses3D(const Object3D& object, int highlight);

// The posed joint that the main view shows nearest to the cursor; the first of several.
std::optional<int> JointNearestCursor(const PolyModel& model);
std::optional<int> JointNearestCursor(const Object3D& object);

}  // namespace qz
