#pragma once

namespace qz {

// The texture window of the 2D editor: the model's textures, the current group's projection and the UV
// canvas.
void OpenTextureDialog2D();
void CloseTextureDialog2D();

// The dialog and every other panel show the model anew.
void RefreshTextureMode2DPanels();

}  // namespace qz
