#pragma once

#include "platform/ui/dialog.h"

namespace qz {

// What the tool dialog has for bones alone: the current key's numbers, and whether the children follow.
ui::DialogProcedure MotionTools3D();

}  // namespace qz
