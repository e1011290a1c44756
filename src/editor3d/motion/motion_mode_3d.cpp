#include "editor3d/motion/motion_mode_3d.h"

namespace qz {

const EditorModeController kMotionMode3D{};

}  // namespace qz
