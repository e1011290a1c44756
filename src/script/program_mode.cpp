/*
 * Ties the script editor, the program run and the log into one mode, through the table of
 * functions at the end. Entering resets the run, empties the scene, lays out the windows and hooks
 * the keys. The keys F5 and F6 and the editor's buttons lead to the same two calls. While a
 * program runs, the overlay draws its images; otherwise it shows status lines with the folder and
 * file.
 */
#include "script/program_mode.h"

#include "platform/ui/application.h"
#include "render/logical_screen.h"
#include "render/screen_text.h"
#include "resources/program_mode.h"
#include "script/program_log.h"
#include "script/program_run.h"
#include "script/source_editor.h"
#include "shell/default_layout.h"
#include "shell/slots.h"
#include "shell/view_camera.h"
#include "shell/views.h"

namespace qz {
namespace {

constexpr float kViewScale = 2.5f;
constexpr Vec2 kScreenPan{-160.0f, -60.0f};
constexpr int kLeastEditorWidth = 300;
constexpr int kEditorWidth = 400;

// The screen moves aside for the editor, but not under the mode selector.
void PlaceScreen() {
    View& view = MainView();
    const int centered = LogicalScreenRect(view.clientSize, {}).x;
    // If kRightOfSelectors were 420 and the centered screen began at 500, the pan would be -80. It
    // goes no further left than -160, and a positive difference gives 0, so the screen isn't
    // pushed to the right.
    view.pan.x = std::clamp<float>(kRightOfSelectors - centered, kScreenPan.x, 0.0f);
    view.pan.y = kScreenPan.y;
    ViewCamera().viewScale2D = kViewScale;
}

// Narrower on a small desktop, where it has to cover a part of the screen.
Docked EditorPlace() {
    const Size view = MainView().clientSize;
    const int room = view.width - kRightOfSelectors - kLogicalScreen.width - kWindowGap;
    // A room of 350 gives an editor 350 wide, 600 gives 400, and 120 gives 300.
    return {Corner::TOP_RIGHT, {}, {std::clamp(room, kLeastEditorWidth, kEditorWidth), view.height}};
}

void HandleProgramKeyUp(ui::Key key) {
    if (key == ui::Key::F5)
        RunProgram();
    else if (key == ui::Key::F6)
        StopProgram();
}

void HandleProgramMenuCommand(ui::Id command) {
    if (command != ProgramCommand::CHOOSE_SOURCE)
        return;
    // The program stops whatever the user then does in the prompt.
    StopProgram();
    PromptChooseSource();
    ActivateSourceEditor();
    RequestRedrawAll();
}

void EnterProgramMode() {
    ResetScriptRuntime();
    EmptyScene();
    MainWindow().SetMenu(kProgramMenu);
    PlaceScreen();
    OpenSourceEditor({{ProgramEditorControl::RUN, [](ui::Dialog&) { RunProgram(); }},
                      {ProgramEditorControl::STOP, [](ui::Dialog&) { StopProgram(); }}},
                     EditorPlace());
    BringLogBack();
    AppendLogLine(std::string(kProgramModeEntered));
    // F5 and F6 must also work while the user types.
    ui::SetKeyReleaseHook(HandleProgramKeyUp);
}

void LeaveProgramMode() {
    // The hook goes first, so that F5 can't start a program while the mode is being taken down.
    ui::SetKeyReleaseHook({});
    EmptyScene();
    CloseSourceEditor();
    PutLogAway();
}

void DrawProgramOverlay() {
    if (IsProgramRunning())
        return DrawProgramImageQueue();
    QueueScreenText({5, 5}, kProgramIsStopped);
    QueueScreenText({5, 35}, Format(kProgramFolderStatus, SourcePath().parent_path().native()));
    QueueScreenText({5, 60}, Format(kProgramSourceStatus, SourcePath().filename().native()));
}

}  // namespace

const EditorModeController kProgramMode{
    .enter = EnterProgramMode,
    .mayLeave = MayDiscardSource,
    .leave = LeaveProgramMode,
    .frame = UpdateProgramFrame,
    .drawOverlay = DrawProgramOverlay,
    .command = HandleProgramMenuCommand,
};

}  // namespace qz
