#pragma once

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

// Every panel of the editor shows the model anew, and the views are drawn again.
void RefreshModelingPanels3D();

}  // namespace qz
