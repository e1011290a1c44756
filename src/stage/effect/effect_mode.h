#pragma once

#include "shell/modes.h"

namespace qz {

extern const EditorModeController kEffectMode;

}  // namespace qz
