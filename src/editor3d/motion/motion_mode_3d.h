/*
 * Offers the motion sub-mode to the editor as one constant table of handlers.
 */
#pragma once

#include "shell/modes.h"

namespace qz {

extern const EditorModeController kMotionMode3D;

}  // namespace qz
