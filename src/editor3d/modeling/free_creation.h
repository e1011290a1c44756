#pragma once

#include <array>
#include <span>

#include "editor3d/modeling/mesh_operations.h"
#include "shell/module_state.h"
#include "shell/view_table.h"

namespace qz {

// A polygon that is being placed point by point in a flat view. The points are offsets from the middle of the
// view, so that they stay where they are on the screen when the view is panned; the entry after the recorded
// ones follows the cursor.
struct FreeCreation {
    int count = 0;
    std::array<Vec3, kMaxCorners> points{};

    Vec3& Preview() { return points[count]; }
    bool IsFull() const { return count == kMaxCorners - 1; }
};

inline FreeCreation& FreeCreationInProgress() {
    return StateOf<FreeCreation>();
}

// The point of the view under the cursor. The middle of the view itself is not taken, as a point that is
// not one yet.
void FollowCursor(FreeCreation& creation, const View& view, Point cursor);

// Appends a white face of these corners, each with a new vertex at `center` + point, in the current group.
// The new face is selected in face mode, the new vertices in vertex mode. Refused when the model is full.
MeshEditOutcome AppendFreePolygon(PolyModel& model, SelectionBuffers& selection, std::span<const Vec3> points,
                                  Vec3 center, int group);

}  // namespace qz
