/*
 * Declares the handler table through which the editor runs texture editing on a model.
 */
#pragma once

#include "shell/modes.h"

namespace qz {

extern const EditorModeController kTextureMode3D;

}  // namespace qz
