/*
 * Lets the user move 3D bones in their rest pose. A drag with the left button alone shifts the
 * bones selected in the list and marks the edit, and releasing the button pushes the undo step
 * under the same label. The right button picks a bone, both when pressed and while the mouse
 * moves.
 */
#include "editor3d/bone/bone_mode_3d.h"

#include "editor3d/joint_crosses.h"
#include "resources/rigging.h"
#include "shell/bone_list.h"
#include "shell/editor_tools.h"
#include "shell/input_state.h"
#include "shell/rigged_model.h"
#include "shell/rigging_modes.h"
#include "shell/undo.h"
#include "shell/view_camera.h"
#include "shell/views.h"

namespace qz {
namespace {

void DragSelectedBones() {
    Tools().transform = TransformTool::MOVE;
    const View& view = ActiveView();
    // A perspective view gives a zero motion, so a drag there leaves the bones in place.
    const Vec3 motion = IsOrthographic(view.layout.projection) ? OrthoMotion(view, Mouse().delta) : Vec3{};
    std::vector<PolyBone>& bones = CurrentPolyModel()->bones;
    for (int bone = 0; bone < CountOf(bones); ++bone) {
        if (IsBoneSelectedInList(bone))
            bones[bone].rest.position += motion;
    }
    // Follows the loop, so that the weights are worked out from the bones' new places.
    ReassignAutomaticWeights();
    MarkDragEdit(kMoveBoneLabel);
    RefreshBoneList();
}

void HandleBoneMode3DMouseMove() {
    if (Mouse().LeftAlone())
        DragSelectedBones();
    PickBoneWhileRightIsHeld();
}

void DrawBoneMode3DOverlay() {
    DrawBoneModeOverlay();
    DrawBoneJointCrosses3D(*CurrentPolyModel(), BonePlace::REST);
}

}  // namespace

const EditorModeController kBoneMode3D{
    .leave = ShowModelSolid,
    .frame = ShowWeightsOfSelectedBone,
    .drawOverlay = DrawBoneMode3DOverlay,
    .leftUp = [] { PushUndoStep(kMoveBoneLabel); },
    .rightDown = PickBoneWhileRightIsHeld,
    .mouseMove = HandleBoneMode3DMouseMove,
    .wheel = ZoomActiveView,
    .keyDown = PanViewWhileRigging,
};

}  // namespace qz
