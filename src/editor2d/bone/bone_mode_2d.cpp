/*
 * Supplies the mouse, drawing and frame hooks of the 2D bone sub-mode. A drag with the left button
 * alone shifts the rest positions of the bones selected in the list.
 */
#include "editor2d/bone/bone_mode_2d.h"

#include "shell/bone_list.h"
#include "shell/input_state.h"
#include "shell/rigged_model.h"
#include "shell/rigging_modes.h"
#include "shell/view_camera.h"

namespace qz {
namespace {

// The root stays where it is.
void DragSelectedBones() {
    const Vec2 motion{static_cast<float>(Mouse().delta.x), static_cast<float>(Mouse().delta.y)};
    std::vector<Bone2D>& bones = CurrentBoneModel2D()->bones;
    for (int bone = 1; bone < CountOf(bones); ++bone) {
        if (IsBoneSelectedInList(bone))
            bones[bone].rest.position = bones[bone].rest.position + motion;
    }
    // Runs after the loop, so that it sees the positions of every moved bone.
    ReassignAutomaticWeights();
    RefreshBoneList();
}

void HandleBoneMode2DMouseMove() {
    if (Mouse().LeftAlone())
        DragSelectedBones();
    PickBoneWhileRightIsHeld();
}

}  // namespace

// A const object is local to its file by default; the extern declaration in the header makes this
// one visible to the editor.
const EditorModeController kBoneMode2D{
    .leave = ShowModelSolid,
    .frame = ShowWeightsOfSelectedBone,
    .drawOverlay = DrawBoneModeOverlay,
    .rightDown = PickBoneWhileRightIsHeld,
    .mouseMove = HandleBoneMode2DMouseMove,
    .wheel = ZoomActiveView,
};

}  // namespace qz
