#pragma once

#include "render/frame_pass.h"

namespace qz {

// Each goes through its slots in order, and draws what is shown.
void DrawObject3Ds(const Object3DSlots& objects, const ModelDisplay& display);
void DrawScenePolyModels(PolyModelSlots& models, const ModelDisplay& display);
void DrawPolyModelOutlines(const PolyModelSlots& models, const ModelDisplay& display);

}  // namespace qz
