#include "editor3d/weight/weight_mode_3d.h"

namespace qz {

const EditorModeController kWeightMode3D{};

}  // namespace qz
