/*
 * Assembles the 3D weight mode from the shared rigging handlers and adds one thing of its own, the
 * bones' joint crosses over the weight overlay.
 */
#include "editor3d/weight/weight_mode_3d.h"

#include "editor3d/joint_crosses.h"
#include "shell/context.h"
#include "shell/rigging_modes.h"
#include "shell/rubber_band.h"
#include "shell/view_camera.h"

namespace qz {
namespace {

void DrawWeightMode3DOverlay() {
    DrawWeightModeOverlay();
    // Drawn second, so that the crosses lie on top, and at the bones' rest places and not their
    // posed ones.
    DrawBoneJointCrosses3D(*CurrentPolyModel(), BonePlace::REST);
}

}  // namespace

const EditorModeController kWeightMode3D{
    .enter = EnterWeightMode,
    .leave = LeaveWeightMode,
    .frame = ShowWeightsOfSelectedBone,
    .drawOverlay = DrawWeightMode3DOverlay,
    .rightUp = PickBoneOnClick,
    .mouseMove = RubberBandSelectVertices,
    .wheel = ZoomActiveView,
    .keyDown = PanViewWhileRigging,
};

}  // namespace qz
