#include "editor2d/modeling/modeling_mode_2d.h"

namespace qz {

const EditorModeController kModelingMode2D{};

}  // namespace qz
