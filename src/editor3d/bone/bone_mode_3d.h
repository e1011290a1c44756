/*
 * Declares the handler table that plugs bone editing into the 3D editor.
 */
#pragma once

#include "shell/modes.h"

namespace qz {

extern const EditorModeController kBoneMode3D;

}  // namespace qz
