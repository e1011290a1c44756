#pragma once

#include "model/bone_model_2d.h"
#include "model/poly_model.h"

namespace qz {

// Recompute the UVs of a group's faces by the group's projection. Hand-edited UVs are left alone.

// The cylinder and the sphere give each triangle a fourth corner that repeats its first.
void AutoMapPolyModelUVs(PolyModel& model, int group);

// The share of a whole turn about the Y axis, counted from the back: the u of a wrapped texture.
float TurnAboutYAxis(Vec3 point);

// After the UVs of a group have been wrapped round the Y axis: each triangle gets a fourth corner that
// repeats its first, a corner on the axis takes the u of one beside it, and a face across the seam runs on
// past u = 1.
void MendSeamsOfGroup(PolyModel& model, int group);

// Only the front and the per-face projection have a meaning here.
void AutoMapBoneModel2DUVs(BoneModel2D& model, int group);

}  // namespace qz
