/*
 * Declares the handler table that plugs one 2D sub-mode into the shell.
 */
#pragma once

#include "shell/modes.h"

namespace qz {

extern const EditorModeController kObjectMode2D;

}  // namespace qz
