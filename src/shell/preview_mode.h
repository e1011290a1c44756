#pragma once

#include "shell/modes.h"

namespace qz {

// The mode that the program starts in: it shows one 3D model, converts it, and renders it to a BMP file.
extern const EditorModeController kPreviewMode;

}  // namespace qz
