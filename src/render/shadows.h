#pragma once

#include "model/scene.h"

namespace qz {

// Black silhouettes on each model's own ground plane.
void DrawPlanarShadows(const PolyModelSlots& models, bool posed);

// Darkens whatever has been drawn where a model keeps the light from it.
void DrawStencilShadows(const PolyModelSlots& models, bool posed);

}  // namespace qz
