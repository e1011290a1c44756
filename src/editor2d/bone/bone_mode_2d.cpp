#include "editor2d/bone/bone_mode_2d.h"

namespace qz {

const EditorModeController kBoneMode2D{};

}  // namespace qz
