/*
 * Declares the hooks that the 2D model editor uses for its bone sub-mode.
 */
#pragma once

#include "shell/modes.h"

namespace qz {

extern const EditorModeController kBoneMode2D;

}  // namespace qz
