/*
 * Edits the selected bone's key live while the left button is held, then commits the whole drag as
 * one edit. The press stores which bone, motion and frame the drag belongs to, and each mouse move
 * is ignored unless that target is still current. Moving and scaling add small steps to the key,
 * while turning is reckoned afresh from the rotation at the press.
 */
#include "editor3d/motion/bone_drag.h"

#include "editor3d/pose_drag.h"
#include "model/animation.h"
#include "model/poly_model_pose.h"
#include "resources/motions.h"
#include "shell/context.h"
#include "shell/input_state.h"
#include "shell/key_commands.h"
#include "shell/modes.h"
#include "shell/motion_dialogs.h"
#include "shell/undo.h"

namespace qz {
namespace {

// The wheel or a dialog can change these in mid-drag.
struct DragTarget {
    int bone = 0;
    int motion = 0;
    int frame = 0;

    bool operator==(const DragTarget&) const = default;
};

struct BoneDrag {
    DragTarget target;
    // The total turn since the press, with each axis kept within 90 degrees either way.
    Vec3 angles;
    // Of each bone that has been turned, from before that.
    std::array<std::optional<Quaternion>, kMaxBones> rotationsAtPress;
    // Remembered rather than reported at once; EndBoneDrag tells the user once, however many bones
    // met it.
    bool metFullTrack = false;
};

DragTarget CurrentTarget(const PolyModel& model) {
    return {Context().selectedBone, model.playhead.motion, model.playhead.frame};
}

// Makes sure that the bone has a key at the playhead, and does nothing more if the track had no
// room for one. The first turn stores the starting rotation; later ones apply the total angles to
// it, so rounding does not pile up and the limit on the angles holds.
void TurnBone(PolyModel& model, int bone, BoneDrag& drag) {
    drag.metFullTrack |= CreateKey(model, bone) == KeyEdit::TRACK_FULL;
    if (Transform3D* key = KeyValueAtPlayhead(model, bone)) {
        std::optional<Quaternion>& atPress = drag.rotationsAtPress[bone];
        atPress = atPress.value_or(key->rotation);
        key->rotation = MultiplyQuaternion(*atPress, RotationOfAngles(drag.angles));
    }
}

void Rotate(PolyModel& model, BoneDrag& drag) {
    constexpr float kFarthest = 90.0f;
    const int bone = drag.target.bone;
    const Vec3 step = RotateDragAngles(GetPosedPolyBonePosition(model, bone));
    if (step == Vec3{})
        return;
    // The limit applies to the running total: from 80 a step of 20 stops at 90, and a step back of
    // 5 gives 85 at once.
    for (float Vec3::*axis : {&Vec3::x, &Vec3::y, &Vec3::z})
        drag.angles.*axis = std::clamp(drag.angles.*axis + step.*axis, -kFarthest, kFarthest);
    TurnBone(model, bone, drag);
    // Each descendant's own key gets the same angles, applied to its own rotation at the press.
    if (Tools().childrenFollow) {
        for (const int descendant : DescendantsOf(model.bones, bone))
            TurnBone(model, descendant, drag);
    }
}

}  // namespace

// Assigning a whole new state clears the angles and stored rotations of the previous drag.
void BeginBoneDrag() {
    StateOf<BoneDrag>() = {.target = CurrentTarget(*CurrentPolyModel())};
    CreateKeyAtPlayhead();
}

void ContinueBoneDrag() {
    PolyModel& model = *CurrentPolyModel();
    BoneDrag& drag = StateOf<BoneDrag>();
    // A changed target only suspends the drag: the state stays, so it resumes if the same bone,
    // motion and frame come back before the release.
    if (!Mouse().LeftAlone() || Mode().editorPlaying || drag.target != CurrentTarget(model))
        return;
    // There may be no key even after the press, for instance when the track is full.
    Transform3D* key = KeyValueAtPlayhead(model, drag.target.bone);
    if (!key)
        return;

    if (Tools().transform == TransformTool::MOVE) {
        key->position += MoveDragDelta();
        MarkDragEdit(kMoveKeyLabel);
    } else if (Tools().transform == TransformTool::SCALE) {
        key->scale += ScaleDragDelta();
        MarkDragEdit(kScaleKeyLabel);
    } else {
        Rotate(model, drag);
        MarkDragEdit(kRotateKeyLabel);
    }
    RefreshMotionTools();
}

// The exchange empties the state while reading it, so a second release without a press reports
// nothing.
void EndBoneDrag() {
    CommitDragEdit();
    // A box in mid-drag would have ended it.
    if (std::exchange(StateOf<BoneDrag>(), {}).metFullTrack)
        ReportFullTrack(kMaxKeys);
}

}  // namespace qz
