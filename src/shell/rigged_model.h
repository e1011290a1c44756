#pragma once

#include "shell/context.h"
#include "shell/modes.h"

namespace qz {

// Calls `visit` with the model that the 2D or the 3D editor is editing.
auto WithRiggedModel(const auto& visit) {
    return Mode().main == MODE_2D_MODEL ? visit(*CurrentBoneModel2D()) : visit(*CurrentPolyModel());
}

// Finishes an edit of that model's bones or weights.
void ReassignAutomaticWeights();

}  // namespace qz
