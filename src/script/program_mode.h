#pragma once

#include "shell/modes.h"

namespace qz {

// The workbench for scripts: an editor beside the screen that they run on.
extern const EditorModeController kProgramMode;

}  // namespace qz
