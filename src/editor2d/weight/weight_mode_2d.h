/*
 * Declares the handler table that plugs weight editing into the 2D editor.
 */
#pragma once

#include "shell/modes.h"

namespace qz {

extern const EditorModeController kWeightMode2D;

}  // namespace qz
