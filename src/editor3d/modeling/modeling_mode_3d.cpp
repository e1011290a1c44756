#include "editor3d/modeling/modeling_mode_3d.h"

namespace qz {

const EditorModeController kModelingMode3D{};

}  // namespace qz
