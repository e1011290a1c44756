/*
 * Turns the shell's frame, draw, mouse and key events into polygon modelling, with
 * Tools().modeling deciding what a button or a drag means. Mouse moves go to the rubber band for
 * the selecting tools and to DragSelection for the moving ones, while free creation gathers
 * corners click by click in the shared FreeCreationInProgress(). Drags change the model at once
 * and are marked on the way; the left release recomputes the normals and commits them. A finished
 * polygon instead goes through FinishMeshEdit, which deals with the message, the undo step and the
 * panels.
 */
#include "editor3d/modeling/modeling_mode_3d.h"

#include "base/format.h"
#include "editor3d/modeling/free_creation.h"
#include "editor3d/modeling/modeling_dialog.h"
#include "editor3d/modeling/modeling_tools.h"
#include "editor3d/modeling/selection_drags.h"
#include "model/normals.h"
#include "resources/modeling_3d.h"
#include "shell/guides.h"
#include "shell/input_state.h"
#include "shell/message_boxes.h"
#include "shell/modeling_overlay.h"
#include "shell/picking.h"
#include "shell/rubber_band.h"
#include "shell/undo.h"
#include "shell/view_camera.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum ModelingTool;

// Corners are recorded in flat views alone; with the tool chosen, a click in the perspective view
// adds none.
bool CreatesFreely() {
    return Tools().modeling == FREE_CREATION && IsOrthographic(ActiveView().layout.projection);
}

void EnterModelingMode3D() {
    OpenModelingDialogs();
}

// The other layers' models keep their faces: choosing the next sub-mode shows the first layer alone.
void LeaveModelingMode3D() {
    CloseModelingDialogs();
}

void UpdateModelingMode3D() {
    PolyModel* model = CurrentPolyModel();
    if (!model)
        return;
    // Once the polygon is full the preview stays put here; the next left click moves it a last
    // time and closes the shape.
    if (CreatesFreely() && !FreeCreationInProgress().IsFull())
        FollowCursor(FreeCreationInProgress(), ActiveView(), Mouse().cursor);
    model->displayMode = DisplayMode::SOLID;
}

// Applies one mouse move's worth of change, so a long drag is the sum of many calls. Tools that
// move nothing leave through the default case, before the buffers are marked for rebuilding. The
// normals stay as they were until the left button is released.
void DragSelection(PolyModel& model) {
    const DragStep step{Mouse().delta, Mouse().pressOrigin};
    const View& view = ActiveView();
    switch (Tools().modeling) {
    case MOVE:
        MarkDragEdit(kMoveLabel);
        MoveSelection(model, Selection(), view,
                      {Tools().axisMode, GizmoAxis(), {ViewCamera().orbitYaw, ViewCamera().orbitPitch}},
                      step);
        break;
    case ROTATE:
        MarkDragEdit(kRotateLabel);
        RotateSelection(model, Selection(), view, step);
        break;
    case SCALE:
        MarkDragEdit(kScaleLabel);
        ScaleSelection(model, Selection(), view, step);
        break;
    default:
        return;
    }
    model.rebuildBuffers = true;
}

void HandleMouseMove() {
    if (Tools().modeling == FREE_CREATION) {
        if (CreatesFreely() && !FreeCreationInProgress().IsFull())
            FollowCursor(FreeCreationInProgress(), ActiveView(), Mouse().cursor);
        // Free creation falls through to the checks below, and DragSelection then ignores it by
        // its default case.
        RequestRedrawAll();
    }
    // A band selects with the left button and deselects with the right; only the left one drags.
    if (Tools().Selects())
        return RubberBandSelect();
    PolyModel* model = CurrentPolyModel();
    if (model && Mouse().LeftAlone())
        DragSelection(*model);
}

// The preview is the last corner.
void FinishFreePolygon() {
    FreeCreation& creation = FreeCreationInProgress();
    FollowCursor(creation, ActiveView(), Mouse().cursor);
    // points[0] to points[count - 1] are recorded and points[count] is the preview, so two
    // recorded corners make a polygon of three. Clearing the count leaves the points themselves in
    // place for the span below, and recording starts afresh even if there is no model.
    const int corners = creation.count + 1;
    creation.count = 0;
    PolyModel* model = CurrentPolyModel();
    if (!model)
        return;
    const MeshEditOutcome outcome =
        AppendFreePolygon(*model, Selection(), std::span(creation.points).first(corners),
                          OrthoCenter(ActiveView()), Context().currentGroup);
    FinishMeshEdit(outcome, Format(kFreeCreationLabel, corners));
}

// Recording fixes the preview and opens a new one at the same place: from count 0, points[0]
// becomes the first corner, points[1] a copy of it, and count 1. The check for a full polygon must
// come first, since it keeps the write at count + 1 inside the array.
void AddFreePoint() {
    FreeCreation& creation = FreeCreationInProgress();
    if (creation.IsFull())
        return FinishFreePolygon();
    FollowCursor(creation, ActiveView(), Mouse().cursor);
    creation.points[creation.count + 1] = creation.Preview();
    ++creation.count;
}

// Runs after a plain click as well as after a drag. The normals are brought up to date before
// CommitDragEdit, so the drag is committed with the model in its final state.
void HandleLeftButtonUp() {
    if (CreatesFreely())
        AddFreePoint();
    if (PolyModel* model = CurrentPolyModel()) {
        ComputePolyModelNormals(*model);
        model->rebuildBuffers = true;
    }
    CommitDragEdit();
    RefreshModelingDialog();
}

// Closes the polygon early, with the cursor as its last corner, instead of waiting until it is
// full.
void HandleMiddleButtonUp() {
    if (CreatesFreely())
        FinishFreePolygon();
}

// The same click picks and, in free creation, drops the corners recorded so far.
void HandleRightButtonUp() {
    PickOnClick();
    if (CreatesFreely())
        FreeCreationInProgress().count = 0;
    RefreshModelingDialog();
}

void HandleKeyUp(ui::Key key) {
    using enum ui::Key;
    switch (key) {
    case LEFT:
    case UP:
    case RIGHT:
    case DOWN:
        return PanViewByArrowKey(key, 1);
    case DELETE:
    case D:
        return DeleteByKey3D();
    case E:
        return ToggleFaceSelectMode3D();
    case T:
        return ToggleMoveTool3D();
    case R:
        return ToggleRotateTool3D();
    case G:
        return ToggleScaleTool3D();
    case M:
        return MergeByKey3D();
    default:
        return;
    }
}

// The corners recorded so far and the cursor, in the flat views.
void DrawFreeCreation() {
    const View& view = DrawnView();
    if (Tools().modeling != FREE_CREATION || !IsOrthographic(view.layout.projection))
        return;
    const FreeCreation& creation = FreeCreationInProgress();
    // DrawFaceInProgress gets points without the view's pan; the copy keeps the drawn view itself
    // unchanged.
    View unpanned = view;
    unpanned.pan = {};
    std::array<Point, kMaxCorners> points{};
    // The bound is inclusive because points[count] holds the preview: with nothing recorded, one
    // point is still drawn.
    for (int point = 0; point <= creation.count; ++point)
        points[point] = OrthoToScreen(unpanned, creation.points[point]);
    DrawFaceInProgress(std::span(points).first(creation.count + 1));
}

void DrawModelingMode3DOverlay() {
    DrawModelingOverlay();
    DrawFreeCreation();
    // Only the counter, so that colour values being typed stay.
    if (Mouse().AnyButton())
        UpdateSelectionCounter3D();
}

}  // namespace

// There is no handler for the left press: a drag begins with the first mouse move that finds the
// left button held alone.
const EditorModeController kModelingMode3D{
    .enter = EnterModelingMode3D,
    .leave = LeaveModelingMode3D,
    .frame = UpdateModelingMode3D,
    .drawScene = DrawModelingMode3DScene,
    .drawOverlay = DrawModelingMode3DOverlay,
    .leftUp = HandleLeftButtonUp,
    .middleDown = RequestRedrawAll,
    .middleUp = HandleMiddleButtonUp,
    .rightUp = HandleRightButtonUp,
    .mouseMove = HandleMouseMove,
    .wheel = ZoomActiveView,
    .keyUp = HandleKeyUp,
};

}  // namespace qz
