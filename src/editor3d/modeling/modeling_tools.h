#pragma once

#include <string_view>

#include "editor3d/modeling/mesh_operations.h"

namespace qz {

// What the palette's buttons and the keys of the modelling sub-mode share.
void SetVertexSelectMode3D();
void SetFaceSelectMode3D();
void SelectAllToggle3D();
void InvertSelection3D();
void ToggleFaceSelectMode3D();
void ToggleMoveTool3D();
void ToggleRotateTool3D();
void ToggleScaleTool3D();
void ChooseFreeCreation3D();
void DeleteByKey3D();
void MergeByKey3D();

// Every panel of the editor shows the model anew, and the views are drawn again.
void RefreshModelingPanels3D();

// After an edit of the current model: its message, if it has one, then the undo step under this label, and
// the panels. An edit that was done is a step even when it found nothing to change.
enum class StepRule { UNLESS_REFUSED, ALWAYS };
void FinishMeshEdit(const MeshEditOutcome& outcome, std::string_view label,
                    StepRule rule = StepRule::UNLESS_REFUSED);

}  // namespace qz
