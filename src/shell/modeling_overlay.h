#pragma once

namespace qz {

// Draw hooks that the modelling and the texture sub-modes share.

// The selection, in the perspective view.
void DrawModelingMode3DScene();

// In a flat view of either editor: the underlay, the grid, the mesh with its selection, and the rubber band.
void DrawModelingOverlay();

}  // namespace qz
