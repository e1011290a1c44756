#pragma once

#include "shell/modes.h"

namespace qz {

// The hooks of the current sub-mode, with what all of the editor's sub-modes do alike.
EditorModeController ModelEditor2D();

}  // namespace qz
