/*
 * Runs the 3D editor around its sub-modes. kEditor lists their controllers and the steps for
 * preparing a sub-mode and putting the model away, and ModelEditor3D wraps the controller made
 * from it with this editor's own enter, leave and scene drawing. Entering starts with empty layers
 * and a new undo history. Leaving takes down the sub-modes first, then the shared windows, and
 * empties the layers last.
 */
#include "editor3d/model_editor_3d.h"

#include "editor3d/bone/bone_mode_3d.h"
#include "editor3d/layers.h"
#include "editor3d/modeling/modeling_mode_3d.h"
#include "editor3d/motion/motion_mode_3d.h"
#include "editor3d/object/object_mode_3d.h"
#include "editor3d/texture/texture_mode_3d.h"
#include "editor3d/weight/weight_mode_3d.h"
#include "resources/messages.h"
#include "resources/model_editors.h"
#include "shell/bone_list.h"
#include "shell/context.h"
#include "shell/editor_tools.h"
#include "shell/group_dialog.h"
#include "shell/guides.h"
#include "shell/message_boxes.h"
#include "shell/slots.h"
#include "shell/sub_modes.h"
#include "shell/undo.h"
#include "shell/undo_dialog.h"
#include "shell/view_camera.h"
#include "shell/views.h"

namespace qz {
namespace {

// Those that go close first: a window that opens pushes aside any that it would cover.
void ShowSharedWindows(SubMode sub) {
    const bool layers = sub == SUBMODE_3D_MODELING;
    // The bone and weight sub-modes share the bone list, so going from one to the other does not
    // close it.
    const bool bones = sub == SUBMODE_3D_BONE || sub == SUBMODE_3D_WEIGHT;
    const bool groups = EditsGroups(sub);
    const bool model = EditsPolyModel(sub);
    if (!layers)
        CloseLayerDialog();
    if (!bones)
        CloseBoneList();
    if (!groups)
        CloseGroupDialogs();
    if (!model) {
        CloseUndoDialog();
        DestroyViewWindows();
    }
    if (layers)
        OpenLayerDialog();
    if (bones)
        OpenBoneList();
    if (groups)
        OpenGroupDialog3D();
    if (model) {
        OpenUndoDialog();
        CreateViewWindows();
    }
}

void PrepareSubMode(SubMode sub) {
    // Whichever sub-mode comes next starts on the first layer, even if modeling was left on
    // another one.
    SelectLayer(0);
    MainWindow().SetMenu(PolyModelMenu());
    ShowSharedWindows(sub);
}

// The history stays, so undo brings the model back in the other sub-modes.
bool DiscardFirstLayer() {
    // An empty model goes without a question, and a refusal returns before anything has changed.
    // The first slot must hold a model here, which ResetLayers sees to when the editor is entered.
    if (!CurrentScene().polyModels[0]->faces.empty() && !AskQuestion(kDiscardModelQuestion))
        return false;
    CreatePolyModelSlot(0);
    return true;
}

const ModelEditor kEditor{
    .selector = &kSubModeDialog3D,
    .objectSubMode = SUBMODE_3D_OBJECT,
    .subModes = {&kObjectMode3D, &kModelingMode3D, &kTextureMode3D, &kBoneMode3D, &kWeightMode3D,
                 &kMotionMode3D},
    .prepare = PrepareSubMode,
    .putModelAway = DiscardFirstLayer,
};

void EnterModelEditor3D() {
    // Fills the first slot before the sub-modes start, as DiscardFirstLayer reads it without a
    // null check.
    ResetLayers();
    BeginUndoHistory(kEnterEditorLabel);
    ResetViewPans();
    EnterSubModes(kEditor);
}

void LeaveModelEditor3D() {
    LeaveSubModes(kEditor);
    // SUBMODE_NONE is neither the modeling nor a bone sub-mode, so the layer dialog and the bone
    // list close.
    ShowSharedWindows(SUBMODE_NONE);
    ResetLayers();
}

// Modeling has tools of its own, so there the move tool counts only together with the gizmo's axis
// mode. Elsewhere the transform tool decides, but never in a sub-mode that edits the rest pose.
bool MovesAlongGizmo() {
    const EditorTools& tools = Tools();
    if (Mode().sub == SUBMODE_3D_MODELING)
        return tools.modeling == ModelingTool::MOVE && tools.axisMode == ModelingAxisMode::GIZMO_AXIS;
    return !EditsRestPose(Mode().sub) && tools.transform == TransformTool::MOVE;
}

void DrawModelEditor3DScene() {
    DrawFloorGrid();
    SubModeController(kEditor).drawScene();
    DrawAxisGizmo(MovesAlongGizmo());
}

}  // namespace

EditorModeController ModelEditor3D() {
    // Handlers that are not replaced below stay those of the sub-modes. The replaced drawScene is
    // still reached, since DrawModelEditor3DScene asks SubModeController for it again.
    EditorModeController controller = SubModeController(kEditor);
    controller.enter = EnterModelEditor3D;
    controller.leave = LeaveModelEditor3D;
    controller.drawScene = DrawModelEditor3DScene;
    return controller;
}

}  // namespace qz
