#include "editor2d/object/object_mode_2d.h"

namespace qz {

const EditorModeController kObjectMode2D{};

}  // namespace qz
