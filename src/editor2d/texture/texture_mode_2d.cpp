#include "editor2d/texture/texture_mode_2d.h"

namespace qz {

const EditorModeController kTextureMode2D{};

}  // namespace qz
