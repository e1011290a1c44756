/*
 * Runs the tool window in which a poly model gets its textures and UVs. kEditor adapts the shared
 * texture dialog code to the current poly model, and Procedure ties the buttons to the functions
 * here. They work on the current group, the selection and the UV canvas, whose tool the texture
 * mode's keys change through the same toggles. A change of projection sets the group's fields
 * first, then recomputes the UVs, records an undo step and refreshes the panels.
 */
#include "editor3d/texture/texture_dialog.h"

#include <utility>

#include "base/format.h"
#include "model/uv_edit.h"
#include "model/uv_mapping.h"
#include "model/uv_unwrap.h"
#include "render/textures.h"
#include "resources/model_editors.h"
#include "resources/texture_3d.h"
#include "shell/context.h"
#include "shell/default_layout.h"
#include "shell/file_access.h"
#include "shell/file_dialogs.h"
#include "shell/message_boxes.h"
#include "shell/modes.h"
#include "shell/settings.h"
#include "shell/slots.h"
#include "shell/texture_dialog.h"
#include "shell/tool_dialog.h"
#include "shell/undo.h"
#include "shell/uv_canvas.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum TextureControl;

struct TextureDialogState {
    ToolDialog dialog;
};

ToolDialog& TextureDialog() {
    return StateOf<TextureDialogState>().dialog;
}

// The cast holds because kEditor.mesh hands out nothing but the current poly model.
void Remap(Mesh& mesh, int group) {
    AutoMapPolyModelUVs(static_cast<PolyModel&>(mesh), group);
}

// The lambdas look up the current model when they are called, so the table stays valid when
// another model becomes current. `mesh` may give null, while `documentName` needs a model to be
// there.
const TextureEditor kEditor{
    .dialog = TextureDialog,
    .mesh = [] { return static_cast<Mesh*>(CurrentPolyModel()); },
    .documentName = [] { return CurrentPolyModel()->name; },
    .remap = Remap,
    .loadTexture =
        [](int entry, const Path& path) {
            ReportRefusedPicture(LoadPolyModelTexture(CurrentScene(), Context().layer, entry, path), path);
        },
    .readBackPixels = [] { ReadBackTexturePreviews(Context().layer); },
    .refreshPanels = RefreshTextureMode3DPanels,
    .uvsChanged = [](Mesh& mesh) { static_cast<PolyModel&>(mesh).rebuildBuffers = true; },
};

// Null when there is no current group, which the callers below test for.
PolyGroup* CurrentGroup() {
    return CurrentGroupOf(kEditor);
}

void ShowTextures(ui::Dialog& dialog) {
    const PolyModel* model = CurrentPolyModel();
    if (!model)
        return;
    ShowTextureList(kEditor, dialog);
    // Faces can be deselected outside this window, so UV points whose faces are no longer selected
    // are dropped before the rest is shown.
    DropUvsOfUnselectedFaces(*model, Context().currentGroup, Selection());
    ShowProjectionAndTool(kEditor, dialog);
}

// Whatever tool is passed, SELECT included, the group becomes hand-edited. Without a group the
// tool still changes.
void SetTool(UvTool tool) {
    if (PolyGroup* group = CurrentGroup())
        group->projection = UvProjection::HAND_EDITED;
    UvCanvas().tool = tool;
    TextureDialog().RequestRefresh();
}

// Pressing the active tool again remembers it and goes back to SELECT. MOVE pressed twice thus
// ends in SELECT, and ToggleUvVertexSelectTool3D then brings MOVE back. The remembered tool must
// not be SELECT itself, or the two functions would call each other without end.
void ToggleUvEditTool(UvTool tool) {
    if (UvCanvas().tool == tool) {
        UvCanvas().rememberedTool = tool;
        ToggleUvVertexSelectTool3D();
    } else {
        SetTool(tool);
    }
}

void ChooseProjection(UvProjection projection) {
    PolyGroup* group = CurrentGroup();
    if (!group)
        return;
    group->projection = projection;
    // The cast needs the planar projections and their tools to have equal enumerator values. The
    // other projections, such as SPHERE, set the SIDE tool.
    UvCanvas().tool = IsPlanar(projection) ? static_cast<UvTool>(projection) : UvTool::SIDE;
    // A planar projection keeps the group's offset and scale, so going from FRONT to TOP preserves
    // them. The others start again from no offset and a scale of 1.
    if (!IsPlanar(projection)) {
        group->projectionOffset = {};
        group->projectionScale = {1.0f, 1.0f};
    }
    // The mapping reads the group, so the projection, offset and scale must be set before this.
    AutoMapPolyModelUVs(*CurrentPolyModel(), Context().currentGroup);
    PushUndoStep(IsPlanar(projection) ? PlanarProjectionLabel(projection) : kLooseEditsLabel);
    RefreshTextureMode3DPanels();
}

// The UVs stay as they are, so there is no remapping and no undo step here.
void EditByHand() {
    if (PolyGroup* group = CurrentGroup())
        group->projection = UvProjection::HAND_EDITED;
    UvCanvas().tool = UvTool::HAND_EDITED;
    RefreshTextureMode3DPanels();
}

// The faces' new UVs are theirs alone, and the projection leaves them so.
void Unwrap(void (*unwrap)(PolyModel& model)) {
    PolyModel* model = CurrentPolyModel();
    if (!model || !CurrentGroup())
        return;
    unwrap(*model);
    // The selected UV points were chosen on the old layout, so they are let go before the SELECT
    // tool takes over.
    Selection().uvs.reset();
    CurrentGroup()->projection = UvProjection::HAND_EDITED;
    UvCanvas().tool = UvTool::SELECT;
    PushUndoStep(kLooseEditsLabel);
    RefreshTextureMode3DPanels();
}

void RotateFaceUvs3D() {
    PolyModel* model = CurrentPolyModel();
    if (!model)
        return;
    RotateCornerUvs(*model, Selection().faces);
    // This edit does not pass through kEditor.uvsChanged, so it has to ask for the buffers itself.
    // Without that the view would keep drawing the old UVs.
    model->rebuildBuffers = true;
    PushUndoStep(kUvRotateLabel);
    RequestRedrawAll();
}

void Zoom(void (*zoom)(UvCanvasState& canvas, Size texture)) {
    // The zoom functions need the current texture's size as well as the canvas state.
    zoom(UvCanvas(), TextureSizeOf(kEditor, Context().currentTexture));
    TextureDialog().RequestRefresh();
    // The click made the dialog the active window, and this gives the keyboard back to the main
    // window.
    MainWindow().Activate();
}

ui::DialogProcedure Procedure() {
    // These helpers wrap plain functions as command handlers. They capture the function pointer or
    // projection by value, so the handlers outlast this call.
    const auto does = [](void (*action)()) { return [action](ui::Dialog&) { action(); }; };
    const auto projects = [](UvProjection projection) {
        return [projection](ui::Dialog&) { ChooseProjection(projection); };
    };
    // Unwrap takes a plain function pointer, so the lambdas passed in below can't capture
    // anything. They read the current group and the selected faces when the button is pressed.
    const auto unwraps = [](void (*unwrap)(PolyModel&)) { return [unwrap](ui::Dialog&) { Unwrap(unwrap); }; };
    const auto zooms = [](void (*zoom)(UvCanvasState&, Size)) { return [zoom](ui::Dialog&) { Zoom(zoom); }; };
    return {
        .refresh = ShowTextures,
        .anyCommand = [](ui::Dialog& dialog, ui::Id /*command*/) { TakeChosenTexture(kEditor, dialog); },
        .commands =
            {
                {FRONT, projects(UvProjection::FRONT)},
                {TOP, projects(UvProjection::TOP)},
                {SIDE, projects(UvProjection::SIDE)},
                {CYLINDER, projects(UvProjection::CYLINDER)},
                {SPHERE, projects(UvProjection::SPHERE)},
                {PER_FACE, projects(UvProjection::PER_FACE)},
                {HAND_EDITED, does(EditByHand)},
                {SELECT_UVS, does(ToggleUvVertexSelectTool3D)},
                {MOVE_UVS, does(ToggleUvMoveTool3D)},
                {ROTATE_UVS, does(ToggleUvRotateTool3D)},
                {SCALE_UVS, does(ToggleUvScaleTool3D)},
                {UNWRAP_AROUND_AXIS,
                 unwraps([](PolyModel& model) { UnwrapGroupAroundAxis(model, Context().currentGroup); })},
                {UNWRAP_BY_POSITION,
                 unwraps([](PolyModel& model) { UnwrapSelectedFacesByPosition(model, Selection().faces); })},
                {UNWRAP_BY_NORMAL,
                 unwraps([](PolyModel& model) { UnwrapSelectedFacesByNormal(model, Selection().faces); })},
                {ROTATE_FACE_UVS, does(RotateFaceUvs3D)},
                {ZOOM_IN, zooms(ZoomUvCanvasIn)},
                {ZOOM_OUT, zooms(ZoomUvCanvasOut)},
                {ADD, [](ui::Dialog&) { AddTexture(kEditor); }},
                {REPLACE, [](ui::Dialog&) { ReplaceTexture(kEditor); }},
            },
        .canvas = {.mouse = [](const ui::MouseEvent& event) { HandleTextureCanvasMouse(kEditor, event); },
                   .key = [](const ui::KeyEvent& event) { Hooks().key(event); },
                   .wheel = RouteWheel},
    };
}

}  // namespace

void OpenTextureDialog3D() {
    TextureDialog().Open(kTextureDialog3D, Procedure(), TextureDialogPlace(ToolWindow::GROUP_3D),
                         [](PanelPainter& painter) { PaintTextureCanvas(kEditor, painter); });
}

void CloseTextureDialog3D() {
    TextureDialog().Close();
}

// Needed when an edit shows outside this window too. SetTool and Zoom ask for the dialog alone.
void RefreshTextureMode3DPanels() {
    TextureDialog().RequestRefresh();
    RefreshModePanels();
}

// From any other tool this goes to SELECT, and from SELECT to the tool that ToggleUvEditTool
// remembered.
void ToggleUvVertexSelectTool3D() {
    if (UvCanvas().tool == UvTool::SELECT)
        ToggleUvEditTool(UvCanvas().rememberedTool);
    else
        SetTool(UvTool::SELECT);
}

void ToggleUvMoveTool3D() {
    ToggleUvEditTool(UvTool::MOVE);
}

void ToggleUvRotateTool3D() {
    ToggleUvEditTool(UvTool::ROTATE);
}

void ToggleUvScaleTool3D() {
    ToggleUvEditTool(UvTool::SCALE);
}

}  // namespace qz
