#pragma once

#include "platform/ui/id.h"

namespace qz {

// Runs a command of the main window's menu: the shell's own, or else the current mode's.
void RunCommand(ui::Id command);

}  // namespace qz
