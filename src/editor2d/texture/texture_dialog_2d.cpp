/*
 * Runs the texture window by binding the shell's shared texture routines to the current 2D bone
 * model. kEditor holds the callbacks those routines are given, and Procedure routes the dialog's
 * commands and canvas events to them. A change of projection is handled here instead: it alters
 * the current group, maps its UVs again and asks for a refresh. Opening, closing and refreshing
 * all reach the dialog through TextureDialog.
 */
#include "editor2d/texture/texture_dialog_2d.h"

#include <utility>

#include "base/format.h"
#include "model/uv_edit.h"
#include "model/uv_mapping.h"
#include "render/textures.h"
#include "resources/texture_2d.h"
#include "shell/context.h"
#include "shell/default_layout.h"
#include "shell/file_access.h"
#include "shell/file_dialogs.h"
#include "shell/message_boxes.h"
#include "shell/modes.h"
#include "shell/slots.h"
#include "shell/texture_dialog.h"
#include "shell/tool_dialog.h"
#include "shell/undo.h"
#include "shell/uv_canvas.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum TextureControl;

// The 2D editor keeps its model in the first slot.
constexpr int kSlot = 0;

struct TextureDialog2DState {
    ToolDialog dialog;
};

ToolDialog& TextureDialog() {
    return StateOf<TextureDialog2DState>().dialog;
}

// The cast in remap relies on the mesh being a BoneModel2D, as the one that the mesh callback
// hands out is. A new callback that takes a Mesh can lean on the same rule.
const TextureEditor kEditor{
    .dialog = TextureDialog,
    .mesh = [] { return static_cast<Mesh*>(CurrentBoneModel2D()); },
    .documentName = [] { return CurrentBoneModel2D()->name; },
    .remap = [](Mesh& mesh, int group) { AutoMapBoneModel2DUVs(static_cast<BoneModel2D&>(mesh), group); },
    .loadTexture =
        [](int entry, const Path& path) {
            ReportRefusedPicture(LoadBoneModel2DTexture(CurrentScene(), kSlot, entry, path), path);
        },
    .readBackPixels = [] { ReadBackTexturePreviews(kSlot); },
    .refreshPanels = RefreshTextureMode2DPanels,
    .uvsChanged = [](Mesh& /*mesh*/) {},
};

PolyGroup* CurrentGroup() {
    return CurrentGroupOf(kEditor);
}

void ShowTextures(ui::Dialog& dialog) {
    ShowTextureList(kEditor, dialog);
    ShowProjectionAndTool(kEditor, dialog);
}

// The front projection keeps where it was dragged to; one for each face starts anew.
void ChooseProjection(UvProjection projection) {
    // Without a current group there is nothing to project, so the choice is dropped and no refresh
    // is asked for.
    PolyGroup* group = CurrentGroup();
    if (!group)
        return;
    group->projection = projection;
    // FRONT has a canvas tool of its own; whatever else is chosen takes the side tool.
    UvCanvas().tool = projection == UvProjection::FRONT ? UvTool::FRONT : UvTool::SIDE;
    if (projection == UvProjection::PER_FACE) {
        group->projectionOffset = {};
        group->projectionScale = {1.0f, 1.0f};
    }
    // This call gets just the model and the group's index, so the projection, offset and scale
    // have to be stored in the group before it.
    AutoMapBoneModel2DUVs(*CurrentBoneModel2D(), Context().currentGroup);
    RefreshTextureMode2DPanels();
}

ui::DialogProcedure Procedure() {
    // Makes a command handler for one projection. The value is captured by copy because the
    // handler is called after this function has returned.
    const auto projects = [](UvProjection projection) {
        return [projection](ui::Dialog&) { ChooseProjection(projection); };
    };
    // The handler for any command ignores the id and looks at the chosen texture each time, while
    // the projections and the add and replace buttons have entries of their own.
    return {
        .refresh = ShowTextures,
        .anyCommand = [](ui::Dialog& dialog, ui::Id /*command*/) { TakeChosenTexture(kEditor, dialog); },
        .commands =
            {
                {FRONT, projects(UvProjection::FRONT)},
                {PER_FACE, projects(UvProjection::PER_FACE)},
                {ADD, [](ui::Dialog&) { AddTexture(kEditor); }},
                {REPLACE, [](ui::Dialog&) { ReplaceTexture(kEditor); }},
            },
        .canvas = {.mouse = [](const ui::MouseEvent& event) { HandleTextureCanvasMouse(kEditor, event); },
                   .key = [](const ui::KeyEvent& event) { Hooks().key(event); },
                   .wheel = RouteWheel},
    };
}

}  // namespace

void OpenTextureDialog2D() {
    TextureDialog().Open(kTextureDialog2D, Procedure(), TextureDialogPlace(ToolWindow::GROUP_2D),
                         [](PanelPainter& painter) { PaintTextureCanvas(kEditor, painter); });
    // Asks for ShowTextures, which fills in the texture list, the projection and the tool.
    TextureDialog().RequestRefresh();
}

void CloseTextureDialog2D() {
    TextureDialog().Close();
}

void RefreshTextureMode2DPanels() {
    TextureDialog().RequestRefresh();
    RefreshModePanels();
}

}  // namespace qz
