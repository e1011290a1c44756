#pragma once

#include "platform/ui/input.h"

namespace qz {

// The hooks that the bone and weight sub-modes of the 2D and the 3D editor have in common.

// The first is for each frame, as a load may have replaced the model.
void ShowWeightsOfSelectedBone();
void ShowModelSolid();

// For the right press and the mouse moves.
void PickBoneWhileRightIsHeld();
// For the right release.
void PickBoneOnClick();

void PanViewWhileRigging(ui::Key key);

void EnterWeightMode();
void LeaveWeightMode();

void DrawBoneModeOverlay();
void DrawWeightModeOverlay();

}  // namespace qz
