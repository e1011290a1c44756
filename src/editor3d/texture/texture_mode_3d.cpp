#include "editor3d/texture/texture_mode_3d.h"

namespace qz {

const EditorModeController kTextureMode3D{};

}  // namespace qz
