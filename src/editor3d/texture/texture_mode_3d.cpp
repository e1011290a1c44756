/*
 * Handles the main window while a model's UVs are being edited, next to the texture dialog, which
 * it opens and closes. Entering selects the current group's faces and its texture. A flat view
 * then selects by rubber band, while a drag in perspective shifts or scales the group's planar
 * projection and remaps its UVs. The letter keys share their toggles with the dialog's buttons.
 */
#include "editor3d/texture/texture_mode_3d.h"

#include "editor3d/texture/texture_dialog.h"
#include "model/uv_edit.h"
#include "model/uv_mapping.h"
#include "shell/editor_tools.h"
#include "shell/input_state.h"
#include "shell/mesh_on_screen.h"
#include "shell/mesh_selection.h"
#include "shell/modeling_overlay.h"
#include "shell/picking.h"
#include "shell/rubber_band.h"
#include "shell/undo.h"
#include "shell/uv_canvas.h"
#include "shell/view_camera.h"
#include "shell/views.h"

namespace qz {
namespace {

void EnterTextureMode3D() {
    Tools().modeling = ModelingTool::SELECT_FACES;
    Selection().faceSelectMode = true;
    PolyModel* model = CurrentPolyModel();
    if (model) {
        SelectFacesOfGroup(*model, Selection(), Context().currentGroup);
        const int group = Context().currentGroup;
        // Both the group's index and the texture that it names may be out of range, and either
        // falls back to texture 0. A group that names texture 5 of a model with 3 textures gets 0,
        // and so does a negative entry.
        const int texture = IsIndexOf(group, model->groups) ? model->groups[group].texture : 0;
        Context().currentTexture = texture >= 0 && texture < CountOf(model->textures) ? texture : 0;
    }
    // Opened last, so that it finds the selection and the current texture already set.
    OpenTextureDialog3D();
}

void UpdateTextureMode3D() {
    // Repeated in the frame handler, so another display mode does not last while this mode runs.
    if (PolyModel* model = CurrentPolyModel())
        model->displayMode = DisplayMode::SOLID;
}

// In perspective a drag takes the group's planar projection along, and elsewhere it selects.
void HandleTextureMode3DMouseMove() {
    if (IsFlatView(ActiveView())) {
        RubberBandSelect();
        return;
    }
    PolyModel* model = CurrentPolyModel();
    const int current = Context().currentGroup;
    // Unwrapped and hand-edited groups stop here, since the remapping below would overwrite their
    // UVs.
    if (!model || !IsIndexOf(current, model->groups) || !IsPlanar(model->groups[current].projection))
        return;
    PolyGroup& group = model->groups[current];
    const MouseState& mouse = Mouse();
    // Left alone moves the projection, left and right together scale it, and other combinations
    // change nothing.
    if (mouse.LeftAlone())
        MoveProjection(group, mouse.delta);
    else if (mouse.left && mouse.right && !mouse.middle)
        ScaleProjection(group, mouse.delta);
    else
        return;
    AutoMapPolyModelUVs(*model, current);
    // The drag is only marked here. CommitDragEdit closes it when the left button goes up, so one
    // drag does not fill the undo history with a step per mouse move.
    MarkDragEdit(PlanarProjectionLabel(group.projection));
    RefreshTextureMode3DPanels();
}

// Acting on the release means that a key held down, which repeats its press, switches the tool
// once.
void HandleTextureMode3DKeyUp(ui::Key key) {
    switch (key) {
    case ui::Key::E:
        return ToggleUvVertexSelectTool3D();
    case ui::Key::T:
        return ToggleUvMoveTool3D();
    case ui::Key::R:
        return ToggleUvRotateTool3D();
    case ui::Key::G:
        return ToggleUvScaleTool3D();
    default:
        return;
    }
}

}  // namespace

const EditorModeController kTextureMode3D{
    .enter = EnterTextureMode3D,
    .leave = CloseTextureDialog3D,
    .frame = UpdateTextureMode3D,
    .drawScene = DrawModelingMode3DScene,
    .drawOverlay = DrawModelingOverlay,
    .leftUp = CommitDragEdit,
    .rightUp = PickOnClick,
    .mouseMove = HandleTextureMode3DMouseMove,
    .wheel = ZoomActiveView,
    .keyUp = HandleTextureMode3DKeyUp,
};

}  // namespace qz
