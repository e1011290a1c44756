#pragma once

#include <span>

#include "base/geometry.h"

namespace qz {

// Draw hooks that the modelling and the texture sub-modes share.

// The selection, in the perspective view.
void DrawModelingMode3DScene();

// In a flat view of either editor: the underlay, the grid, the mesh with its selection, and the rubber band.
void DrawModelingOverlay();

// A face being made corner by corner, whose last point follows the cursor: the points joined in white, and
// the edge from the last back to the first dimmed.
void DrawFaceInProgress(std::span<const Point> points);

}  // namespace qz
