/*
 * Connects the views' mouse, wheel and keys to the posing of a 3D object's parts. Entering picks a
 * part and the rotate tool and opens the dialogs, and leaving closes them. A left drag edits the
 * part through part_drag, while a right click in perspective selects another one. The handlers
 * rely on a current object, which they dereference.
 */
#include "editor3d/object/object_mode_3d.h"

#include "editor3d/joint_crosses.h"
#include "editor3d/object/object_list_3d.h"
#include "editor3d/object/part_drag.h"
#include "editor3d/pose_drag.h"
#include "editor3d/rotation_rings.h"
#include "resources/motions.h"
#include "resources/objects_3d.h"
#include "shell/context.h"
#include "shell/editor_tools.h"
#include "shell/key_commands.h"
#include "shell/motion_dialogs.h"
#include "shell/views.h"

namespace qz {
namespace {

void EnterObjectMode3D() {
    Object3D& object = *CurrentObject3D();
    // The root, part 0, can't be dragged, so 0 becomes 1 while 3 stays 3. The object may have no
    // part 1, so KeepContextWithinDocument has to come after this.
    Context().currentPart = std::max(Context().currentPart, 1);
    object.playhead = {};
    MainWindow().SetMenu(ObjectMenu3D());
    Tools().transform = TransformTool::ROTATE;
    KeepContextWithinDocument();
    OpenMotionDialogs(kObjectToolDialog3D, {}, UsualMotionDialogPlaces(LowestRingRowAtFloorCentre()));
    OpenObjectList3D();
}

void LeaveObjectMode3D() {
    CloseObjectList3D();
    CloseMotionDialogs();
}

void DrawObjectMode3DOverlay() {
    if (IsOrthographic(DrawnView().layout.projection) || Mode().editorPlaying)
        return;
    const Object3D& object = *CurrentObject3D();
    const int part = Context().currentPart;
    // The ring found here is handed to the joint crosses, so that both highlight the same axis.
    const int ring = DrawRotationRings(PlaceOfJoint(object.poses[part], BonePlace::POSED));
    DrawPartJointCrosses3D(object, ring);
}

// The rings answer to the cursor even while no button is held.
void HandleObjectMode3DMouseMove() {
    RequestRedrawAll();
    ContinuePartDrag();
}

void HandleObjectMode3DRightButtonUp() {
    if (!IsPickingClick())
        return;
    // When no joint is found, the current part stays selected.
    Context().currentPart = JointNearestCursor(*CurrentObject3D()).value_or(Context().currentPart);
    RefreshModePanels();
}

}  // namespace

// The right button's press asks for a redraw because RotationRing gives no ring while that button
// is held, so the highlight has to go.
const EditorModeController kObjectMode3D{
    .enter = EnterObjectMode3D,
    .leave = LeaveObjectMode3D,
    .drawOverlay = DrawObjectMode3DOverlay,
    .leftDown = BeginPartDrag,
    .leftUp = EndPartDrag,
    .rightDown = RequestRedrawAll,
    .rightUp = HandleObjectMode3DRightButtonUp,
    .mouseMove = HandleObjectMode3DMouseMove,
    .wheel = StepToKeyFrame,
    .keyDown = HandlePosingKey,
};

}  // namespace qz
