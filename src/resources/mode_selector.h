/*
 * Declares the mode selector's dialog and the ids of its enabled buttons.
 */
#pragma once

#include "platform/ui/dialog_template.h"

namespace qz {

enum class ModeButton { PREVIEW, MODEL_2D, MODEL_3D, EFFECT, COLLISION, MOVIE, PROGRAM };
extern const ui::DialogTemplate kModeSelectorDialog;

}  // namespace qz
