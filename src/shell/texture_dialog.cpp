/*
 * Carries out the shared work of the texture dialogs through the function pointers of a
 * TextureEditor, which supply the mesh, the loading and the mapping. The current group and texture
 * live in the shared context, while the canvas state remembers which texture it last centred and
 * which row the list last had. Those two memories let a refresh tell a real change from a repeat.
 * An edit ends by asking for a refresh or repaint of the dialog, and painting then reads the state
 * afresh.
 */
#include "shell/texture_dialog.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "render/textures.h"
#include "resources/model_editors.h"
#include "resources/texture_3d.h"
#include "shell/context.h"
#include "shell/default_layout.h"
#include "shell/file_dialogs.h"
#include "shell/message_boxes.h"
#include "shell/picture_reports.h"
#include "shell/settings.h"
#include "shell/texture_rows.h"
#include "shell/undo.h"
#include "shell/uv_canvas.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum TextureControl;

UvCanvasTarget TargetOf(const TextureEditor& editor) {
    return {editor.mesh(), Context().currentGroup, Context().currentTexture, editor.remap};
}

// A texture that the dialog did not show before appears in the middle of the canvas.
void CenterNewTexture(const TextureEditor& editor, const ui::Dialog& dialog) {
    UvCanvasState& canvas = UvCanvas();
    if (canvas.shownTexture == Context().currentTexture)
        return;
    // Remembered so that a later refresh with the same texture leaves the canvas where the user
    // has moved it.
    canvas.shownTexture = Context().currentTexture;
    CenterUvCanvas(canvas, TextureSizeOf(editor, canvas.shownTexture), dialog.CanvasSize());
}

// Loads the file into the entry, which the mesh must have, and maps every group anew for it.
void LoadIntoEntry(const TextureEditor& editor, Mesh& mesh, int entry) {
    const std::optional<Path> path = ShowOpenFileDialog("*", kChooseTextureTitle);
    if (!path)
        return;
    const std::optional<std::string> name = StorableNameOf(*path, Path(editor.documentName()));
    if (!name)
        return;
    // Fields not named here go back to their defaults. The old size is read before the assignment
    // and so carries over.
    mesh.textures[entry] = {.used = true, .name = *name, .size = mesh.textures[entry].size};
    const PictureLoad reportingOnce;  // The preview belongs to the load.
    // As when a model is opened, a texture that can't be loaded leaves its entry without a picture.
    editor.loadTexture(entry, *path);
    // The groups that use other textures are mapped anew as well.
    for (int group = 0; group < CountOf(mesh.groups); ++group)
        editor.remap(mesh, group);
    editor.readBackPixels();
    // Reached only with a file chosen and its name accepted, so a cancelled dialog adds no undo
    // step.
    PushUndoStep(kLooseEditsLabel);
    editor.refreshPanels();
}

}  // namespace

// The width starts at 890 or the room right of the selectors, whichever is less, and shrinks
// further if the group dialog is in the way. With left at 100, a gap of 10 and the group dialog at
// x 700, it becomes 590. At x 600 it would be 490, so the least width of 560 wins and the two
// overlap.
DialogPlace TextureDialogPlace(ToolWindow groupDialog) {
    constexpr Size kSize{890, 411};
    // The list and the buttons, and a strip of canvas beside them.
    constexpr int kLeastWidth = 560;
    const Rect area = MainWindow().ClientRectOnScreen();
    const int left = area.x + kRightOfSelectors;
    int width = std::min(kSize.width, area.x + area.width - left);
    const Point group = Settings().CornerOf(groupDialog);
    const int top = area.y + area.height - kSize.height;
    // The group dialog matters only if it starts right of this one's left edge and its bottom
    // reaches below this one's top.
    if (group.x > left && group.y + GroupDialogSize(group, area).height > top)
        width = std::min(width, group.x - kWindowGap - left);
    return Docked{Corner::BOTTOM_LEFT, {kRightOfSelectors, 0}, {std::max(width, kLeastWidth), kSize.height}};
}

PolyGroup* CurrentGroupOf(const TextureEditor& editor) {
    Mesh* mesh = editor.mesh();
    return mesh && IsIndexOf(Context().currentGroup, mesh->groups) ? &mesh->groups[Context().currentGroup]
                                                                   : nullptr;
}

// An entry that doesn't exist gives a default Size, so callers need no check of their own.
Size TextureSizeOf(const TextureEditor& editor, int texture) {
    const Mesh* mesh = editor.mesh();
    return mesh && IsIndexOf(texture, mesh->textures) ? mesh->textures[texture].size : Size{};
}

void ShowTextureList(const TextureEditor& editor, ui::Dialog& dialog) {
    const Mesh* mesh = editor.mesh();
    if (!mesh)
        return;
    dialog.SetRows(TEXTURES, TextureRows(*mesh));
    dialog.SelectRow(TEXTURES, Context().currentTexture);
    // TakeChosenTexture compares the list's row with this to see whether the user has moved it.
    UvCanvas().listedTexture = Context().currentTexture;
    CenterNewTexture(editor, dialog);
}

void ShowProjectionAndTool(const TextureEditor& editor, ui::Dialog& dialog) {
    constexpr std::pair<UvProjection, TextureControl> kProjections[]{
        {UvProjection::FRONT, FRONT},
        {UvProjection::TOP, TOP},
        {UvProjection::SIDE, SIDE},
        {UvProjection::CYLINDER, CYLINDER},
        {UvProjection::SPHERE, SPHERE},
        {UvProjection::PER_FACE, PER_FACE},
        {UvProjection::HAND_EDITED, HAND_EDITED},
    };
    constexpr std::pair<UvTool, TextureControl> kTools[]{{UvTool::SELECT, SELECT_UVS},
                                                         {UvTool::MOVE, MOVE_UVS},
                                                         {UvTool::ROTATE, ROTATE_UVS},
                                                         {UvTool::SCALE, SCALE_UVS}};
    const PolyGroup* group = CurrentGroupOf(editor);
    for (const auto& [projection, control] : kProjections)
        dialog.SetChecked(control, group && group->projection == projection);
    for (const auto& [tool, control] : kTools)
        dialog.SetChecked(control, UvCanvas().tool == tool);
    // Without a current group the fields show the values of a default one.
    const PolyGroup shown = group ? *group : PolyGroup{};
    dialog.SetText(OFFSET_X, Format(kProjectionX, shown.projectionOffset.x));
    dialog.SetText(OFFSET_Y, Format(kProjectionY, shown.projectionOffset.y));
    dialog.SetText(SCALE_X, Format(kProjectionX, shown.projectionScale.x));
    dialog.SetText(SCALE_Y, Format(kProjectionY, shown.projectionScale.y));
}

void TakeChosenTexture(const TextureEditor& editor, ui::Dialog& dialog) {
    const int row = dialog.CurrentRow(TEXTURES);
    // If the list was filled with row 2 and the group dialog has since made texture 5 current, row
    // 2 is still the listed one and 5 stays. If the user then picks row 3, the exchange returns 2,
    // and 3 becomes current. A negative row is turned away first, so it never gets into
    // listedTexture.
    if (row < 0 || row == std::exchange(UvCanvas().listedTexture, row) || row == Context().currentTexture)
        return;
    Context().currentTexture = row;
    CenterNewTexture(editor, dialog);
    editor.dialog().RequestRepaint();
}

void AddTexture(const TextureEditor& editor) {
    Mesh* mesh = editor.mesh();
    if (!mesh)
        return;
    if (CountOf(mesh->textures) >= kMaxTextures) {
        ShowMessage(kTooManyTextures);
        return;
    }
    const size_t countBefore = mesh->textures.size();
    // The entry has to exist before LoadIntoEntry can write to its index.
    mesh->textures.emplace_back();
    LoadIntoEntry(editor, *mesh, static_cast<int>(countBefore));
    // Still unused means that the user cancelled or the name was refused, so the list goes back to
    // its old length. A picture that merely fails to load has its entry marked as used, and stays.
    if (!mesh->textures.back().used)
        mesh->textures.resize(countBefore);
}

void ReplaceTexture(const TextureEditor& editor) {
    Mesh* mesh = editor.mesh();
    const int entry = Context().currentTexture;
    if (!mesh || !IsIndexOf(entry, mesh->textures))
        return;
    // Entry 0 is the row for no texture, so no picture may be put there.
    if (entry == 0) {
        ShowMessage(kNoTextureInEntryZero);
        return;
    }
    LoadIntoEntry(editor, *mesh, entry);
}

void HandleTextureCanvasMouse(const TextureEditor& editor, const ui::MouseEvent& event) {
    Mesh* mesh = editor.mesh();
    const PolyGroup* group = CurrentGroupOf(editor);
    ToolDialog& tool = editor.dialog();
    if (mesh && group && event.action == ui::MouseAction::PRESS && event.button == ui::MouseButton::LEFT) {
        // This comes before the canvas gets the event, so that TargetOf already names the group's
        // texture. A group whose texture index is out of range falls back to entry 0.
        Context().currentTexture = IsIndexOf(group->texture, mesh->textures) ? group->texture : 0;
        tool.RequestRefresh();
    }
    const ui::Dialog* dialog = tool.Get();
    if (!dialog)
        return;
    // The canvas gets the event even without a mesh, but the mesh is needed to pass on a change.
    if (HandleUvCanvasMouse(event, TargetOf(editor), dialog->CanvasSize()) && mesh) {
        editor.uvsChanged(*mesh);
        RequestRedrawAll();
        tool.RequestRefresh();
    }
    // Asked for even when no UVs moved, as the press above may have changed the texture shown.
    tool.RequestRepaint();
}

void PaintTextureCanvas(const TextureEditor& editor, PanelPainter& painter) {
    if (const Mesh* mesh = editor.mesh()) {
        PaintUvCanvas(painter, {*mesh, Context().currentGroup, Context().currentTexture,
                                TexturePreviewPixels(Context().currentTexture), UvCanvas(), Selection()});
    }
}

}  // namespace qz
