#pragma once

#include "model/bone_model_2d.h"
#include "model/poly_model.h"

namespace qz {

// Gives each automatic vertex wholly to the bone whose middle is nearest, and never to the root.
void AutoAssignPolyBoneWeights(PolyModel& model);
void AutoAssignBoneWeights2D(BoneModel2D& model);

// Appends a new bone that stands on its parent, and unfolds the outline down to it. False when there is no
// room.
bool AddBone(PolyModel& model, int parent);
bool AddBone(BoneModel2D& model, int parent);

// Hands the bone's children and weights to its parent. False for the root and for a bone that does not exist.
bool DeletePolyBone(PolyModel& model, int bone);

// Takes over the source's bones and motions, and for each vertex the weight of the nearest source vertex.
void CopySkinFromModel(PolyModel& model, const PolyModelContent& source);

}  // namespace qz
