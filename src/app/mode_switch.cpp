#include "app/mode_switch.h"

#include "editor2d/model_editor_2d.h"
#include "editor3d/layers.h"
#include "editor3d/model_editor_3d.h"
#include "resources/messages.h"
#include "resources/mode_selector.h"
#include "script/program_mode.h"
#include "shell/context.h"
#include "shell/default_layout.h"
#include "shell/kept_documents.h"
#include "shell/message_boxes.h"
#include "shell/preview_mode.h"
#include "shell/tool_dialog.h"
#include "shell/views.h"
#include "stage/collision/collision_mode.h"
#include "stage/effect/effect_mode.h"
#include "stage/movie/movie_mode.h"

namespace qz {
namespace {

struct ModeSelectorState {
    ToolDialog dialog;
};

constexpr struct {
    ModeButton button;
    MainMode mode;
} kModeButtons[] = {
    {ModeButton::PREVIEW, MODE_PREVIEW},     {ModeButton::MODEL_2D, MODE_2D_MODEL},
    {ModeButton::MODEL_3D, MODE_3D_MODEL},   {ModeButton::EFFECT, MODE_EFFECT},
    {ModeButton::COLLISION, MODE_COLLISION}, {ModeButton::MOVIE, MODE_MOVIE},
    {ModeButton::PROGRAM, MODE_PROGRAM},
};

SubMode FirstSubModeOf(MainMode mode) {
    return mode == MODE_2D_MODEL   ? SUBMODE_2D_OBJECT
           : mode == MODE_3D_MODEL ? SUBMODE_3D_OBJECT
                                   : SUBMODE_NONE;
}

// Every mode starts afresh, so choosing any of them costs the 3D models that are being edited, and the
// movie, the collision map or the 2D object of the mode that is left. Entering a mode that fills the scene
// with its own documents costs the 2D bone model, which the other modes keep.
bool WouldDiscardWork(MainMode target) {
    const MainMode now = Mode().main;
    const bool emptiesScene = target == MODE_COLLISION || target == MODE_MOVIE || target == MODE_PROGRAM;
    return (now == MODE_3D_MODEL && AnyLayerHasFaces()) ||
           (now == MODE_MOVIE && IsDocumentChanged(KeptDocument::MOVIE)) ||
           (now == MODE_COLLISION && IsDocumentChanged(KeptDocument::COLLISION_MAP)) ||
           (now == MODE_2D_MODEL && IsDocumentChanged(KeptDocument::OBJECT_2D)) ||
           (emptiesScene && IsDocumentChanged(KeptDocument::BONE_MODEL_2D));
}

void ChooseMode(MainMode mode) {
    if ((WouldDiscardWork(mode) && !AskQuestion(kDiscardModelQuestion)) || !CurrentMode().mayLeave())
        return;
    SwitchMode(mode);
    // The keys are for the views, and no longer for this dialog.
    MainWindow().Activate();
}

void ShowCurrentMode(ui::Dialog& dialog) {
    for (const auto& entry : kModeButtons)
        dialog.SetChecked(entry.button, entry.mode == Mode().main);
}

}  // namespace

EditorModeController ControllerOf(MainMode mode) {
    switch (mode) {
    case MODE_PREVIEW:
        return kPreviewMode;
    case MODE_2D_MODEL:
        return ModelEditor2D();
    case MODE_3D_MODEL:
        return ModelEditor3D();
    case MODE_EFFECT:
        return kEffectMode;
    case MODE_COLLISION:
        return kCollisionMode;
    case MODE_MOVIE:
        return kMovieMode;
    case MODE_PROGRAM:
        return kProgramMode;
    default:
        return {};
    }
}

void SwitchMode(MainMode mode) {
    // An editor that is chosen again starts over in another sub-mode, so the old one has to be left.
    if (mode != Mode().main || Mode().sub != SUBMODE_NONE) {
        MainWindow().SetMenu({});
        CurrentMode().leave();
        // Whatever its own hook closed, the views that it showed or added are not the next mode's.
        DestroyViewWindows();
    }
    Mode() = {.main = mode, .sub = FirstSubModeOf(mode)};
    CurrentMode().enter();
    if (PolyModel* model = RecordIn(CurrentScene().polyModels, 0))
        model->placement.angles = {};
    StateOf<ModeSelectorState>().dialog.RequestRefresh();
    RequestRedrawAll();
}

void OpenModeSelector() {
    ui::DialogProcedure procedure{.refresh = ShowCurrentMode};
    for (const auto& entry : kModeButtons)
        procedure.commands.push_back({entry.button, [mode = entry.mode](ui::Dialog&) { ChooseMode(mode); }});
    StateOf<ModeSelectorState>().dialog.Open(kModeSelectorDialog, procedure, kModeSelectorPlace);
}

}  // namespace qz
