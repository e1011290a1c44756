/*
 * Declares the handler table through which the shell runs movie mode.
 */
#pragma once

#include "shell/modes.h"

namespace qz {

extern const EditorModeController kMovieMode;

}  // namespace qz
