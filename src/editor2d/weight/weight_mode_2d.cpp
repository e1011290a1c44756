/*
 * Builds the 2D weight sub-mode wholly from shared shell handlers: a right click picks a bone, and
 * mouse moves select vertices.
 */
#include "editor2d/weight/weight_mode_2d.h"

#include "shell/rigging_modes.h"
#include "shell/rubber_band.h"
#include "shell/view_camera.h"

namespace qz {

const EditorModeController kWeightMode2D{
    .enter = EnterWeightMode,
    .leave = LeaveWeightMode,
    .frame = ShowWeightsOfSelectedBone,
    .drawOverlay = DrawWeightModeOverlay,
    .rightUp = PickBoneOnClick,
    .mouseMove = RubberBandSelectVertices,
    .wheel = ZoomActiveView,
};

}  // namespace qz
