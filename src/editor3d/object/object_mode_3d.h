/*
 * Declares the handler table through which the editor runs the posing of object parts.
 */
#pragma once

#include "shell/modes.h"

namespace qz {

extern const EditorModeController kObjectMode3D;

}  // namespace qz
