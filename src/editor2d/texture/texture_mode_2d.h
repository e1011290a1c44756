/*
 * Declares the handler table that plugs texture editing into the 2D editor.
 */
#pragma once

#include "shell/modes.h"

namespace qz {

extern const EditorModeController kTextureMode2D;

}  // namespace qz
