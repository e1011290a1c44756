#include "editor3d/bone/bone_mode_3d.h"

namespace qz {

const EditorModeController kBoneMode3D{};

}  // namespace qz
