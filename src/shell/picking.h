#pragma once

#include <optional>

#include "model/poly_model.h"
#include "render/camera.h"

namespace qz {

// Of several that are equally near, the first. What the camera cannot see is never picked.
std::optional<int> FindNearestVertex(const PolyModelContent& model, const Projector& project, Vec2 cursor);

// The nearest face that shows its front there. A point on an edge belongs to no face.
std::optional<int> FindFaceAt(const PolyModelContent& model, const Projector& project, Vec2 cursor);

// Selects the vertex or the face at the cursor; alone, unless Ctrl is held. It does so only in the
// perspective view of the 3D modelling and texture sub-modes, and while no button is held. With automatic
// selection on, every mouse move gets here by itself.
void PickAtCursor();

// The face that a click over no face would toggle again is forgotten, as when the faces have changed.
void ForgetPickedFace();

// For the hook of the right button's release: a click picks, and a drag does not.
void PickOnClick();

}  // namespace qz
