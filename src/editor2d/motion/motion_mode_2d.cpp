#include "editor2d/motion/motion_mode_2d.h"

namespace qz {

const EditorModeController kMotionMode2D{};

}  // namespace qz
