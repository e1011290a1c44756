#include "shell/rigged_model.h"

#include "model/poly_model_pose.h"
#include "model/rigging.h"

namespace qz {

void ReassignAutomaticWeights() {
    if (Mode().main == MODE_2D_MODEL)
        return AutoAssignBoneWeights2D(*CurrentBoneModel2D());
    PolyModel& model = *CurrentPolyModel();
    AutoAssignPolyBoneWeights(model);
    // With the root alone, skinning would change the weights once more after the undo step has been taken.
    if (model.bones.size() == 1)
        SkinPolyModel(model);
}

}  // namespace qz
