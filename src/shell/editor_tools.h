#pragma once

#include "shell/module_state.h"

namespace qz {

// What a left drag does to the mesh.
enum class ModelingTool { SELECT_VERTICES, SELECT_FACES, MOVE, ROTATE, SCALE, FREE_CREATION };

// Which way the move tool takes the selection in perspective.
enum class ModelingAxisMode { VIEW_PLANE, NORMALS, GIZMO_AXIS };

// What a left drag does to a key. Only the parts of a 3D object have a joint to move.
enum class TransformTool { MOVE, ROTATE, SCALE, JOINT_TOOL };

// All editors share these, and they last across modes.
struct EditorTools {
    ModelingTool modeling = ModelingTool::SELECT_FACES;
    ModelingAxisMode axisMode = ModelingAxisMode::VIEW_PLANE;
    TransformTool transform = TransformTool::ROTATE;
    bool childrenFollow = true;  // A 3D bone takes its descendants along when it is turned, or moved in time.

    bool Selects() const {
        return modeling == ModelingTool::SELECT_VERTICES || modeling == ModelingTool::SELECT_FACES;
    }
};

inline EditorTools& Tools() {
    return StateOf<EditorTools>();
}

}  // namespace qz
