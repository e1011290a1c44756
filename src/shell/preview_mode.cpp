/*
 * Supplies the hooks of a mode that shows a single 3D model in layer 0 and saves a rendering of
 * the main view through a dialog. The menu command opens that dialog, its RENDER button draws and
 * saves the picture, and leaving the mode closes it.
 */
#include "shell/preview_mode.h"

#include "render/capture.h"
#include "resources/messages.h"
#include "resources/preview.h"
#include "shell/context.h"
#include "shell/folders.h"
#include "shell/guides.h"
#include "shell/input_state.h"
#include "shell/message_boxes.h"
#include "shell/settings.h"
#include "shell/slots.h"
#include "shell/tool_dialog.h"
#include "shell/view_camera.h"
#include "shell/view_drawing.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum PreviewRenderControl;

struct PreviewState {
    ToolDialog renderDialog;
};

ToolDialog& RenderDialog() {
    return StateOf<PreviewState>().renderDialog;
}

void RenderToFile(ui::Dialog& dialog) {
    const Path path = CaptureFile(dialog.Text(FILE_NAME) + ".BMP");
    // The file is made from the back buffer, so the main view has to be drawn right before;
    // otherwise the buffer could hold another view.
    DrawView(kMainView);
    Succeeded(SaveBackBuffer(path), path);
}

void HandlePreviewMenuCommand(ui::Id command) {
    if (command != PreviewCommand::RENDER)
        return;
    // A dialog that is open is just activated, so a name already typed survives a second menu
    // command.
    if (!RenderDialog().Get()) {
        RenderDialog().Open(kPreviewRenderDialog,
                            {.commands = {{RENDER, RenderToFile}, {CLOSE, RenderDialog().Closing()}}});
        RenderDialog().Get()->SetText(FILE_NAME, kDefaultRenderName);
    }
    RenderDialog().Activate();
}

void EnterPreviewMode() {
    Context().layer = 0;
    CreatePolyModelSlot(0);
    Selection().Clear();
    ResetViewPans();
    MainWindow().SetMenu(kPreviewMenu);
}

void LeavePreviewMode() {
    RenderDialog().Close();
}

void UpdatePreviewFrame() {
    // Set again for each frame, so a changed shadow option or a newly loaded model needs no
    // further step.
    if (PolyModel* model = CurrentPolyModel())
        model->shadow = {.mode = Options().shadowMode, .groundHeight = 0.0f};
}

void DrawPreviewScene() {
    DrawFloorGrid();
    if (Mouse().AnyButton())
        DrawAxisGizmo(false);
}

}  // namespace

const EditorModeController kPreviewMode{
    .enter = EnterPreviewMode,
    .leave = LeavePreviewMode,
    .frame = UpdatePreviewFrame,
    .drawScene = DrawPreviewScene,
    .leftDown = RequestRedrawAll,
    .middleDown = RequestRedrawAll,
    .rightDown = RequestRedrawAll,
    .wheel = ZoomActiveView,
    .command = HandlePreviewMenuCommand,
};

}  // namespace qz
