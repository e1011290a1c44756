/*
 * Declares the controller that plugs 2D motion editing into the editor.
 */
#pragma once

#include "shell/modes.h"

namespace qz {

extern const EditorModeController kMotionMode2D;

}  // namespace qz
