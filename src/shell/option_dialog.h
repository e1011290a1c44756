#pragma once

#include "shell/settings_file.h"

namespace qz {

void OpenOptionDialog();

// Turns the option on or off, at once where it can be, and shows that in the dialog.
void ToggleOption(bool AppOptions::*option);

}  // namespace qz
