#pragma once

#include "model/bone_model_2d.h"
#include "model/poly_model.h"

namespace qz {

// The bones of a 3D model in the orthographic views, and those of a 2D model on the logical screen. In a
// perspective view of a 3D model these do nothing.

enum class BonePlace { REST, POSED };

// Where the bone was when the model was last posed.
Vec3 PlaceOfJoint(const auto& pose, BonePlace place) {
    return place == BonePlace::REST ? pose.restPosition : TranslationOf(pose.matrix);
}

// In the view being drawn: an X for each bone, and a line to its parent unless that is the root.
void DrawBoneMarks(const PolyModel& model, BonePlace place);
void DrawBoneMarks(const BoneModel2D& model, BonePlace place);

// Selects the bone whose mark in the active view is nearest to the cursor; the last of several. When that is
// another one, the views and the dialogs follow.
void SelectBoneNearestCursor(const PolyModel& model, BonePlace place);
void SelectBoneNearestCursor(const BoneModel2D& model, BonePlace place);

}  // namespace qz
