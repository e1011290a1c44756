#pragma once

namespace qz {

// The tool window of the texture sub-mode: the model's textures, the current group's projection, the UV tools
// and the UV canvas.
void OpenTextureDialog3D();
void CloseTextureDialog3D();

// The dialog and every other panel show the model anew.
void RefreshTextureMode3DPanels();

// What the tool buttons and the keys E, T, R and G share. Choosing a tool that edits UVs marks the group's
// UVs as edited by hand; choosing the one that is chosen already goes back to selecting points, and the other
// way.
void ToggleUvVertexSelectTool3D();
void ToggleUvMoveTool3D();
void ToggleUvRotateTool3D();
void ToggleUvScaleTool3D();

}  // namespace qz
