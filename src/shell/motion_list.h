#pragma once

#include "shell/dialog_place.h"

namespace qz {

// Chooses, names and adds the motions of the animated document.
void OpenMotionList(const DialogPlace& place);
void CloseMotionList();

}  // namespace qz
