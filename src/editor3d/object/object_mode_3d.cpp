#include "editor3d/object/object_mode_3d.h"

namespace qz {

const EditorModeController kObjectMode3D{};

}  // namespace qz
