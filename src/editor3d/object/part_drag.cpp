/*
 * Applies a left drag to the current part, one mouse move at a time. BeginPartDrag notes the part,
 * motion and frame and makes the key, ContinuePartDrag adds the step that pose_drag works out for
 * the chosen tool, and EndPartDrag clears the note. The steps go straight into the object and add
 * up there, so each mouse move must be applied once.
 */
#include "editor3d/object/part_drag.h"

#include "editor3d/pose_drag.h"
#include "model/animation.h"
#include "shell/bone_marks.h"
#include "shell/context.h"
#include "shell/editor_tools.h"
#include "shell/input_state.h"
#include "shell/key_commands.h"
#include "shell/modes.h"
#include "shell/motion_dialogs.h"
#include "shell/view_camera.h"
#include "shell/views.h"

namespace qz {
namespace {

// The wheel or a dialog can change these in mid-drag.
struct DragTarget {
    int part = 0;
    int motion = 0;
    int frame = 0;

    bool operator==(const DragTarget&) const = default;
};

struct PartDrag {
    DragTarget target;
};

DragTarget CurrentTarget(const Object3D& object) {
    return {Context().currentPart, object.playhead.motion, object.playhead.frame};
}

// The children always follow, and a turn has no limit.
void Turn(Object3D& object, int part, Object3DPartKey& key) {
    const Vec3 step = RotateDragAngles(PlaceOfJoint(object.poses[part], BonePlace::POSED));
    if (step == Vec3{})
        return;
    const Quaternion turn = RotationOfAngles(step);
    key.rotation = MultiplyQuaternion(key.rotation, turn);
    // The descendants' own keys get the same turn, again multiplied on the right. A descendant
    // without a key at the playhead is passed over.
    for (const int descendant : DescendantsOf(object.parts, part)) {
        if (Object3DPartKey* own = KeyValueAtPlayhead(object, descendant))
            own->rotation = MultiplyQuaternion(own->rotation, turn);
    }
}

}  // namespace

void BeginPartDrag() {
    StateOf<PartDrag>() = {.target = CurrentTarget(*CurrentObject3D())};
    CreateKeyAtPlayhead();
}

void ContinuePartDrag() {
    Object3D& object = *CurrentObject3D();
    const DragTarget& target = StateOf<PartDrag>().target;
    // A cleared target has part 0, so moves outside a drag end here, as do drags of the root. If
    // the part, motion or frame changes in mid-drag, the edits stop until the target matches
    // again.
    if (!Mouse().LeftAlone() || Mode().editorPlaying || target != CurrentTarget(object) || target.part == 0)
        return;
    Object3DPartKey* key = KeyValueAtPlayhead(object, target.part);
    if (!key)
        return;

    switch (Tools().transform) {
    case TransformTool::MOVE:
        key->position += MoveDragDelta();
        break;
    case TransformTool::JOINT_TOOL:
        // The pivot belongs to the part and not to the key, so this moves the joint for the whole
        // object and not just at the playhead.
        object.parts[target.part].pivot += MoveDragDelta();
        break;
    case TransformTool::SCALE:
        // A flat view would scale along two axes only.
        if (!IsOrthographic(ActiveView().layout.projection))
            key->scale += ScaleDragDelta();
        break;
    case TransformTool::ROTATE:
        Turn(object, target.part, *key);
        break;
    }
    RefreshMotionTools();
}

void EndPartDrag() {
    StateOf<PartDrag>() = {};
    RequestRedrawAll();
}

}  // namespace qz
