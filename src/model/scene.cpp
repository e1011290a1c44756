/*
 * Goes through the slot tables and poses the records in them, each from its own playhead, skipping
 * empty slots.
 */
#include "model/scene.h"

#include "model/poly_model_pose.h"

namespace qz {

void PoseScene(Scene& scene) {
    for (auto& object : scene.objects2D) {
        if (object)
            AnimateObject2D(*object);
    }
    for (auto& model : scene.boneModels2D) {
        // A model not in use keeps its last pose.
        if (model && model->inUse)
            SkinBoneModel2D(*model);
    }
    for (auto& model : scene.polyModels) {
        if (model)
            SkinPolyModel(*model);
    }
    for (auto& object : scene.objects3D) {
        if (object)
            UpdateObject3DPose(*object);
    }
}

}  // namespace qz
