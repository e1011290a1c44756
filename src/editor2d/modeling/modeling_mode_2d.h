/*
 * Declares the controller that plugs 2D modelling into the editor.
 */
#pragma once

#include "shell/modes.h"

namespace qz {

extern const EditorModeController kModelingMode2D;

}  // namespace qz
