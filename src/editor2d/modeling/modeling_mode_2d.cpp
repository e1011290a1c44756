/*
 * Turns mouse input in the main view into selections, vertex drags and free polygons on the
 * current bone model. A drag edits the vertices at each mouse move, and the left release commits
 * it for undo. A free polygon instead gathers its points in a state object of its own and reaches
 * the model only when it is finished. The handlers dereference the current model without a test,
 * so one must exist for as long as the mode is active.
 */
#include "editor2d/modeling/modeling_mode_2d.h"

#include <array>

#include "base/format.h"
#include "editor2d/modeling/mesh_edits_2d.h"
#include "editor2d/modeling/modeling_dialog_2d.h"
#include "render/device_types.h"
#include "resources/messages.h"
#include "resources/modeling_3d.h"
#include "shell/editor_tools.h"
#include "shell/input_state.h"
#include "shell/mesh_on_screen.h"
#include "shell/message_boxes.h"
#include "shell/modeling_overlay.h"
#include "shell/rubber_band.h"
#include "shell/undo.h"
#include "shell/view_camera.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum ModelingTool;

// A polygon that is being placed point by point, in model units: each point is where the cursor was. The
// entry after the fixed ones follows the cursor.
struct FreeCreation2D {
    // The number of fixed points, and therefore also the index of the entry that follows the
    // cursor.
    int count = 0;
    std::array<Vec2, kMaxCorners> points{};

    bool IsFull() const { return count == kMaxCorners - 1; }
};

FreeCreation2D& FreeCreation() {
    return StateOf<FreeCreation2D>();
}

// The offset between model units and the logical screen: ModelPointAt subtracts it and
// DrawFreeCreation adds it back.
Vec2 Placement() {
    return CurrentBoneModel2D()->placement.position;
}

// The point of the model under a position of the main view.
Vec2 ModelPointAt(Point position) {
    const Point onScreen = ToLogicalScreen(position);
    return Vec2{static_cast<float>(onScreen.x), static_cast<float>(onScreen.y)} - Placement();
}

// Writes only the preview entry, points[count]. Besides each frame and mouse move, it runs just
// before a point is fixed, so that the corner lands where the button was released and not where
// the cursor was a frame earlier.
void FollowCursor() {
    FreeCreation2D& creation = FreeCreation();
    if (Tools().modeling == FREE_CREATION && !creation.IsFull())
        creation.points[creation.count] = ModelPointAt(Mouse().cursor);
}

void UpdateModelingMode2D() {
    FollowCursor();
    // Set anew each frame, so a display mode left by something else doesn't last here.
    CurrentBoneModel2D()->displayMode = DisplayMode::SOLID;
}

void DragSelection(BoneModel2D& model) {
    const Point delta = Mouse().delta;
    // Taken from where the press began, so the pivot stays put through the drag while `delta` is
    // only the latest step.
    const Vec2 pivot = ModelPointAt(Mouse().pressOrigin);
    switch (Tools().modeling) {
    case MOVE:
        MarkDragEdit(kMoveLabel);
        return MoveSelectedVertices2D(model, Selection(), delta);
    case ROTATE:
        MarkDragEdit(kRotateLabel);
        return RotateSelectedVertices2D(model, Selection(), pivot, delta);
    case SCALE:
        MarkDragEdit(kScaleLabel);
        return ScaleSelectedVertices2D(model, Selection(), pivot, delta);
    // The selection tools and free creation leave the existing vertices alone.
    default:
        return;
    }
}

void HandleModelingMode2DMouseMove() {
    FollowCursor();
    if (Tools().Selects())
        RubberBandSelect();
    // A selecting tool never drags vertices, and a drag needs the left button with no other held.
    if (Mouse().LeftAlone() && !Tools().Selects())
        DragSelection(*CurrentBoneModel2D());
    RequestRedrawAll();
}

// The preview is the last corner.
void FinishFreePolygon() {
    FreeCreation2D& creation = FreeCreation();
    FollowCursor();
    // The preview counts as a corner: with two points fixed, a middle click makes a triangle.
    const int corners = creation.count + 1;
    // Resetting the count leaves the stored points intact, so the span below can still read them.
    // A refused polygon is dropped as well, and the next point starts a new one.
    creation.count = 0;
    if (!AppendFreePolygon2D(*CurrentBoneModel2D(), Selection(), std::span(creation.points).first(corners),
                             Context().currentGroup)) {
        ShowMessage(kModelIsFull);
        return;
    }
    PushUndoStep(Format(kFreeCreationLabel, corners));
}

// The first three left releases fix a point each, taking the count from 0 to 3. The fourth goes to
// FinishFreePolygon, which uses the preview as corner 3 + 1 = 4. A middle click finishes earlier.
void AddFreePoint() {
    FreeCreation2D& creation = FreeCreation();
    if (creation.count >= 3)
        return FinishFreePolygon();
    FollowCursor();
    ++creation.count;
    // The new preview starts on the corner just fixed. Otherwise an old point from an earlier
    // polygon would be drawn until the cursor is next followed.
    creation.points[creation.count] = creation.points[creation.count - 1];
}

void HandleModelingMode2DLeftButtonUp() {
    if (Tools().modeling == FREE_CREATION)
        AddFreePoint();
    CommitDragEdit();
    RefreshModelingDialog2D();
    RequestRedrawAll();
}

void HandleModelingMode2DMiddleButtonUp() {
    if (Tools().modeling == FREE_CREATION) {
        FinishFreePolygon();
        RefreshModelingDialog2D();
        RequestRedrawAll();
    }
}

void HandleModelingMode2DRightButtonUp() {
    // Abandons the polygon. The points need no clearing, since nothing beyond points[count] is
    // read and each entry is rewritten before its turn comes.
    if (Tools().modeling == FREE_CREATION)
        FreeCreation().count = 0;
    RefreshModelingDialog2D();
    RequestRedrawAll();
}

// The corners fixed so far and the cursor.
void DrawFreeCreation() {
    if (Tools().modeling != FREE_CREATION)
        return;
    const FreeCreation2D& creation = FreeCreation();
    std::array<Point, kMaxCorners> points{};
    // The bound is inclusive because points[count] is the preview; with two points fixed, three
    // are drawn.
    for (int point = 0; point <= creation.count; ++point)
        points[point] = TruncateToPoint(creation.points[point] + Placement());
    DrawFaceInProgress(std::span(points).first(creation.count + 1));
}

void DrawModelingMode2DOverlay() {
    DrawModelingOverlay();
    DrawFreeCreation();
    // During a drag the palette isn't refreshed until the release, so the selection count is
    // brought up to date here.
    if (Mouse().AnyButton())
        UpdateSelectionCounter2D();
}

}  // namespace

// The left press only redraws; the edits happen on mouse moves and releases.
const EditorModeController kModelingMode2D{
    .enter = OpenModelingDialog2D,
    .leave = CloseModelingDialog2D,
    .frame = UpdateModelingMode2D,
    .drawOverlay = DrawModelingMode2DOverlay,
    .leftDown = RequestRedrawAll,
    .leftUp = HandleModelingMode2DLeftButtonUp,
    .middleUp = HandleModelingMode2DMiddleButtonUp,
    .rightUp = HandleModelingMode2DRightButtonUp,
    .mouseMove = HandleModelingMode2DMouseMove,
    .wheel = ZoomActiveView,
};

}  // namespace qz
