#pragma once

#include "platform/ui/dialog_template.h"
#include "resources/texture_3d.h"

namespace qz {

// The 2D editor's texture window, with the ids of the 3D one: only the front and the per-face projection
// are the 2D model's.
extern const ui::DialogTemplate kTextureDialog2D;

}  // namespace qz
