#pragma once

#include "model/poly_model.h"
#include "model/skinning.h"

namespace qz {

// From the bones as they are now, whether or not the model has been posed since they changed.
std::array<Vec3, kMaxBones> GetRestPolyBonePositions(const PolyModelContent& model);

// Finds each bone's key and fraction for the playhead.
void LocatePolyModelKeys(PolyModel& model);

// Locates and interpolates the keys, and fills `poses`.
void PosePolyModel(PolyModel& model);

inline Vec3 GetPosedPolyBonePosition(const PolyModel& model, int bone) {
    return TranslationOf(model.poses[bone].matrix);
}

inline SkinMatrices MakeSkinMatrices(const PolyModel& model) {
    return MakeSkinMatrices(model.poses, CountOf(model.bones));
}

// Poses the model and, when it is visible, fills `skin`. A weight on a bone that is gone is handed to the
// root for good, so that a bone added later does not inherit it.
void SkinPolyModel(PolyModel& model);

}  // namespace qz
