/*
 * Declares the handler table through which the editor runs weight editing in 3D.
 */
#pragma once

#include "shell/modes.h"

namespace qz {

extern const EditorModeController kWeightMode3D;

}  // namespace qz
