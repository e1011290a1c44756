/*
 * Runs the sub-mode in which bones are posed and keyed at the playhead. A press, the mouse moves
 * and the release are handed to the bone drag, which works on Context().selectedBone; the right
 * button changes that bone. Each frame picks the display mode from playback and the buttons, and
 * the overlay draws either a skinned wireframe or the rotation rings, depending on the view. Most
 * handlers use CurrentPolyModel() unchecked, so the mode needs a current model from entry to
 * leaving.
 */
#include "editor3d/motion/motion_mode_3d.h"

#include "editor3d/joint_crosses.h"
#include "editor3d/motion/bone_drag.h"
#include "editor3d/motion/motion_tools_3d.h"
#include "editor3d/pose_drag.h"
#include "editor3d/rotation_rings.h"
#include "model/animation.h"
#include "model/poly_model_pose.h"
#include "resources/motions.h"
#include "shell/context.h"
#include "shell/file_dialogs.h"
#include "shell/guides.h"
#include "shell/input_state.h"
#include "shell/key_commands.h"
#include "shell/mesh_on_screen.h"
#include "shell/message_boxes.h"
#include "shell/model_files.h"
#include "shell/motion_dialogs.h"
#include "shell/sound_list.h"
#include "shell/undo.h"
#include "shell/views.h"

namespace qz {
namespace {

void EnterMotionMode3D() {
    // Bone 0 would leave the wireframe without weight colours, so entry moves on to bone 1.
    // KeepContextWithinDocument comes after this, so that it sees the raised number.
    Context().selectedBone = std::max(Context().selectedBone, 1);
    CurrentPolyModel()->playhead.frame = 0;
    MainWindow().SetMenu(MotionMenu3D());
    Tools().transform = TransformTool::ROTATE;
    KeepContextWithinDocument();
    OpenMotionDialogs(kMotionToolDialog3D, MotionTools3D(),
                      UsualMotionDialogPlaces(LowestRingRowAtFloorCentre()));
}

void LeaveMotionMode3D() {
    CloseMotionDialogs();
    // The frame handler may have left WEIGHTS in the model, and that would otherwise outlast this
    // mode.
    CurrentPolyModel()->displayMode = DisplayMode::SOLID;
}

void UpdateMotionMode3D() {
    PolyModel& model = *CurrentPolyModel();
    const bool playing = Mode().editorPlaying;
    // The weight colours give way to the solid model during playback and while the left button is
    // held, when the pose itself matters.
    model.displayMode = playing || Mouse().left ? DisplayMode::SOLID : DisplayMode::WEIGHTS;
    // Runs each frame while the right button is held alone, so the selection follows the cursor.
    if (!playing && Mouse().RightAlone())
        SelectBoneNearestCursor(model, BonePlace::POSED);
}

Rgba EdgeColor(const VertexWeight& weight, int selectedBone) {
    constexpr float kBrightest = 224.0f;
    if (selectedBone == 0 || (weight.boneA != selectedBone && weight.boneB != selectedBone))
        return kPosedWireColor;
    return {TruncateToByte(weight.weight * kBrightest), 0,
            TruncateToByte((1.0f - weight.weight) * kBrightest)};
}

void DrawMotionMode3DOverlay() {
    const PolyModel& model = *CurrentPolyModel();
    const int bone = Context().selectedBone;
    // A view that yields a projected mesh gets the grid and wireframe, during playback too. The
    // other kind gets the rings and crosses, and only while playback is stopped.
    if (const auto shown = CurrentMeshIn(DrawnView(), MeshPose::SKINNED)) {
        DrawOrthoGrid();
        DrawWireframe(*shown, [&](int vertex) { return EdgeColor(model.weights[vertex], bone); });
        DrawBoneMarks(model, BonePlace::POSED);
    } else if (!Mode().editorPlaying) {
        // The ring that DrawRotationRings returns goes on to the crosses, so the rings must be
        // drawn first.
        const int ring = DrawRotationRings(GetPosedPolyBonePosition(model, bone));
        DrawBoneJointCrosses3D(model, BonePlace::POSED, ring);
    }
}

// The rings and the gizmo answer to the cursor even while no button is held.
void HandleMotionMode3DMouseMove() {
    RequestRedrawAll();
    ContinueBoneDrag();
}

void HandleMotionMode3DRightButtonUp() {
    if (!IsPickingClick())
        return;
    // With no joint near enough, the present bone stays selected.
    Context().selectedBone = JointNearestCursor(*CurrentPolyModel()).value_or(Context().selectedBone);
    RefreshModePanels();
}

void HandleMotionMode3DKeyDown(ui::Key key) {
    if (key == ui::Key::DELETE)
        DeleteKeyAtPlayhead();
    else
        HandlePosingKey(key);
}

// A cancelled dialog or a failed copy returns before the playhead, the selection and the undo
// history are touched.
void CopyMotionsFromFile() {
    const auto path = ShowOpenFileDialog("QZP", kCopyMotionsTitle);
    if (!path || !CopySkinFromModelFile(*CurrentPolyModel(), *path))
        return;
    // The copied skin may have other bones and motions, so the old frame and bone are not carried
    // over.
    CurrentPolyModel()->playhead.frame = 0;
    Context().selectedBone = 0;
    // Skinning settles the weights on bones that the file did not have, and the step must hold that.
    SkinPolyModel(*CurrentPolyModel());
    PushUndoStep(kCopyMotionsLabel);
}

void HandleMotionMode3DMenuCommand(ui::Id command) {
    // The question is asked only for FREEZE. If the answer is no, the last test fails as well and
    // nothing but the refresh follows.
    if (command == MotionCommand::COPY_MOTIONS)
        CopyMotionsFromFile();
    else if (command == MotionCommand::FREEZE && AskQuestion(kFreezeQuestion))
        FreezePose(*CurrentPolyModel(), Context().selectedBone);
    else if (command == MotionCommand::SHOW_SOUNDS)
        OpenSoundList();
    RefreshModePanels();
}

}  // namespace

// The press stores the drag state that later mouse moves compare against, and the release clears
// it.
const EditorModeController kMotionMode3D{
    .enter = EnterMotionMode3D,
    .leave = LeaveMotionMode3D,
    .frame = UpdateMotionMode3D,
    .drawOverlay = DrawMotionMode3DOverlay,
    .leftDown = BeginBoneDrag,
    .leftUp = EndBoneDrag,
    .rightDown = RequestRedrawAll,
    .rightUp = HandleMotionMode3DRightButtonUp,
    .doubleClick = [] { CreateKeyAtPlayhead(); },
    .mouseMove = HandleMotionMode3DMouseMove,
    .wheel = StepToKeyFrame,
    .keyDown = HandleMotionMode3DKeyDown,
    .command = HandleMotionMode3DMenuCommand,
};

}  // namespace qz
