#pragma once

#include "render/image_slots.h"
#include "shell/view_table.h"

namespace qz {

// The picture to model after in a view of this projection; null when there is none or they are hidden.
const ImageHandle* VisibleUnderlay(ViewProjection projection);

// That of the view being drawn, centred on the origin.
void DrawUnderlay();

void OpenSketchDialog();
void CloseSketchDialog();

}  // namespace qz
