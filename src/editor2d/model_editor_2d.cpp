/*
 * Runs the sub-modes of the 2D model editor and does the work they share. kEditor lists them
 * together with the callbacks that prepare a sub-mode and ask before a model or object is given
 * up. ModelEditor2D takes the current sub-mode's hooks and puts the editor's own in place of four.
 * A bone model has to be current throughout, since these functions use it without a check.
 */
#include "editor2d/model_editor_2d.h"

#include "editor2d/bone/bone_mode_2d.h"
#include "editor2d/modeling/modeling_mode_2d.h"
#include "editor2d/motion/motion_mode_2d.h"
#include "editor2d/object/object_mode_2d.h"
#include "editor2d/texture/texture_mode_2d.h"
#include "editor2d/weight/weight_mode_2d.h"
#include "render/logical_screen.h"
#include "render/screen_text.h"
#include "resources/messages.h"
#include "resources/model_editors.h"
#include "shell/bone_list.h"
#include "shell/context.h"
#include "shell/group_dialog.h"
#include "shell/kept_documents.h"
#include "shell/message_boxes.h"
#include "shell/slots.h"
#include "shell/sub_modes.h"
#include "shell/view_camera.h"
#include "shell/views.h"

namespace qz {
namespace {

// Those that go close first: a window that opens pushes aside any that it would cover.
void ShowSharedWindows(SubMode sub) {
    const bool bones = sub == SUBMODE_2D_BONE || sub == SUBMODE_2D_WEIGHT;
    const bool groups = EditsGroups(sub);
    if (!bones)
        CloseBoneList();
    if (!groups)
        CloseGroupDialogs();
    if (bones)
        OpenBoneList();
    if (groups)
        OpenGroupDialog2D();
}

// The bone model outlasts the sub-modes that edit it, but shows only in them.
void PrepareSubMode(SubMode sub) {
    CurrentBoneModel2D()->inUse = EditsBoneModel2D(sub);
    MainWindow().SetMenu(BoneModel2DMenu());
    ShowSharedWindows(sub);
}

bool MayLeaveBoneModel() {
    // A model without faces is left without a question.
    return CurrentBoneModel2D()->faces.empty() || AskQuestion(kDiscardModelQuestion);
}

// The object sub-mode starts a new object whenever it is entered.
bool MayLeaveObject() {
    // An unchanged object goes without a question, and a refusal leaves the changed one marked as
    // changed.
    if (!IsDocumentChanged(KeptDocument::OBJECT_2D))
        return true;
    if (!AskQuestion(kDiscardModelQuestion))
        return false;
    // Given up, so that no later change of mode asks for it again.
    NoteDocumentKept(KeptDocument::OBJECT_2D);
    return true;
}

const ModelEditor kEditor{
    .selector = &kSubModeDialog2D,
    .objectSubMode = SUBMODE_2D_OBJECT,
    .subModes = {&kObjectMode2D, &kModelingMode2D, &kTextureMode2D, &kBoneMode2D, &kWeightMode2D,
                 &kMotionMode2D},
    .prepare = PrepareSubMode,
    .putModelAway = MayLeaveBoneModel,
    .putObjectAway = MayLeaveObject,
};

void EnterModelEditor2D() {
    FreeAllPolyModelSlots();
    // A model already in the slot is kept. The slot is filled and its layer made current before
    // the sub-modes start, because PrepareSubMode uses the current bone model.
    if (!CurrentScene().boneModels2D[0])
        CreateBoneModel2DSlot(0);
    MakeLayerCurrent(0);
    Selection().Clear();
    ViewCamera().viewScale2D = 1.0f;
    MainView().pan = {-160.0f, -120.0f, 0.0f};
    EnterSubModes(kEditor);
}

void LeaveModelEditor2D() {
    LeaveSubModes(kEditor);
    // This is neither the bone nor the weight sub-mode, so the bone list closes.
    ShowSharedWindows(SUBMODE_NONE);
    CurrentBoneModel2D()->inUse = false;
}

void UpdateModelEditor2D() {
    constexpr Vec2 kCenter{kLogicalScreen.width / 2.0f, kLogicalScreen.height / 2.0f};
    // Set again every frame and before the sub-mode's hook, so a model or object that has just
    // become current is centred too.
    CurrentBoneModel2D()->placement.position = kCenter;
    if (Object2D* object = CurrentObject2D())
        object->position = kCenter;
    SubModeController(kEditor).frame();
}

void DrawModelEditor2DOverlay() {
    if (!Mode().editorPlaying) {
        // Y grows downwards as on the screen, so its negative end is at the top.
        QueueScreenText({313, 4}, "Y-");
        QueueScreenText({615, 233}, "X+");
        QueueScreenText({313, 462}, "Y+");
        QueueScreenText({5, 233}, "X-");
    }
    SubModeController(kEditor).drawOverlay();
}

}  // namespace

EditorModeController ModelEditor2D() {
    // This is a copy with the mouse hooks of the sub-mode current now, so after a change of
    // sub-mode the controller has to be fetched again. The frame and overlay functions look the
    // sub-mode up on each call.
    EditorModeController controller = SubModeController(kEditor);
    controller.enter = EnterModelEditor2D;
    controller.leave = LeaveModelEditor2D;
    controller.frame = UpdateModelEditor2D;
    controller.drawOverlay = DrawModelEditor2DOverlay;
    return controller;
}

}  // namespace qz
