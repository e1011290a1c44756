#include "editor2d/weight/weight_mode_2d.h"

namespace qz {

const EditorModeController kWeightMode2D{};

}  // namespace qz
