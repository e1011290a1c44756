#pragma once

#include "shell/modes.h"

namespace qz {

EditorModeController ControllerOf(MainMode mode);

// Leaves the current mode, unless it is this one, and enters this one.
void SwitchMode(MainMode mode);

void OpenModeSelector();

}  // namespace qz
