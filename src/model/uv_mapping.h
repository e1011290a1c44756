#pragma once

#include "model/bone_model_2d.h"
#include "model/poly_model.h"

namespace qz {

// Recompute the UVs of a group's faces by the group's projection. Hand-edited UVs are left alone.

// The cylinder and the sphere give each triangle a fourth corner that repeats its first.
void AutoMapPolyModelUVs(PolyModel& model, int group);

// Only the front and the per-face projection have a meaning here.
void AutoMapBoneModel2DUVs(BoneModel2D& model, int group);

}  // namespace qz
