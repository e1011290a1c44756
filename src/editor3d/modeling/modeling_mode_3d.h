/*
 * Offers the modelling sub-mode to the editor as one constant table of handlers.
 */
#pragma once

#include "shell/modes.h"

namespace qz {

extern const EditorModeController kModelingMode3D;

}  // namespace qz
