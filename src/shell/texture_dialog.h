#pragma once

#include <string>

#include "base/paths.h"
#include "model/mesh.h"
#include "platform/ui/dialog.h"
#include "shell/dialog_place.h"
#include "shell/panel_painter.h"
#include "shell/tool_dialog.h"

namespace qz {

// What the 2D and the 3D texture dialogs share: the texture list, adding and replacing a texture, and the UV
// canvas. Each editor names its document and how its textures are loaded and mapped.
struct TextureEditor {
    ToolDialog& (*dialog)();
    Mesh* (*mesh)();  // Null while there is none.
    std::string (*documentName)();
    void (*remap)(Mesh& mesh, int group);  // Recomputes the group's UVs by its projection.
    void (*loadTexture)(int entry, const Path& path);
    void (*readBackPixels)();
    void (*refreshPanels)();
    void (*uvsChanged)(Mesh& mesh);  // After the canvas moved them.
};

// Beside the selectors at the bottom; on a low desktop, where the group dialog reaches down beside it, left
// of that one.
DialogPlace TextureDialogPlace(ToolWindow groupDialog);

// The current group of the editor's mesh, or null.
PolyGroup* CurrentGroupOf(const TextureEditor& editor);

// Of the texture entry, once it has been loaded.
Size TextureSizeOf(const TextureEditor& editor, int texture);

// Fills the list, and centres a texture that the canvas did not show before.
void ShowTextureList(const TextureEditor& editor, ui::Dialog& dialog);

// Checks the buttons of the current group's projection and of the canvas's tool, and shows the projection's
// offset and scale.
void ShowProjectionAndTool(const TextureEditor& editor, ui::Dialog& dialog);

// For every command: the list's row becomes the current texture, but only when the user moved it, as the
// group dialog may have changed the current texture since the list was filled.
void TakeChosenTexture(const TextureEditor& editor, ui::Dialog& dialog);

void AddTexture(const TextureEditor& editor);
void ReplaceTexture(const TextureEditor& editor);

// Pressing the left button on the canvas shows the group's own texture.
void HandleTextureCanvasMouse(const TextureEditor& editor, const ui::MouseEvent& event);
void PaintTextureCanvas(const TextureEditor& editor, PanelPainter& painter);

}  // namespace qz
