/*
 * Takes the editor's source through saving, compiling, writing and starting, then drives it frame
 * by frame. The state of a run sits in one ProgramRun, which is replaced as a whole at each start.
 * UpdateProgramFrame executes the script's statements, moves the animations on and only then asks
 * about the messages that came up. Stopping clears the running flag but keeps the program, because
 * the next compile takes its earlier variable names from there.
 */
#include "script/program_run.h"

#include <set>

#include "base/files.h"
#include "render/camera.h"
#include "render/frame_timer.h"
#include "render/screen_text.h"
#include "resources/program_mode.h"
#include "script/animation_tick.h"
#include "script/compiler.h"
#include "script/qzs.h"
#include "script/script_host.h"
#include "script/source_editor.h"
#include "shell/context.h"
#include "shell/folders.h"
#include "shell/message_boxes.h"
#include "shell/slots.h"
#include "shell/view_drawing.h"
#include "shell/views.h"

namespace qz {
namespace {

constexpr Camera kFirstCamera{.eye = {0.0f, 0.0f, -50.0f}};

struct ProgramRun {
    ScriptRuntime runtime;
    ScriptFolders folders;
    std::set<std::string> shownMessages;
};

ProgramRun& CurrentRun() {
    return StateOf<ProgramRun>();
}

std::string DescribeOverflow(ScriptOverflow overflow, std::string_view fileName) {
    switch (overflow) {
    case ScriptOverflow::LINES:
        return Format(kTooManyScriptLines, fileName, kMaxScriptLines);
    case ScriptOverflow::LABELS:
        return Format(kTooManyScriptLabels, fileName, kMaxScriptLabels);
    case ScriptOverflow::VARIABLES:
        return Format(kTooManyScriptVariables, fileName, kMaxScriptVariables);
    }
    return {};
}

std::optional<ScriptProgram> SaveAndCompile() {
    const std::optional<std::string> source = SaveSource();
    if (!source)
        return std::nullopt;
    // The names of the last started program come first and keep their numbers, unless the limit on
    // variables forces them out.
    CompiledScript compiled = CompileSource(*source, CurrentRun().runtime.program.variables);
    if (const auto* overflow = std::get_if<ScriptOverflow>(&compiled)) {
        ShowMessage(DescribeOverflow(*overflow, SourcePath().filename().native()));
        return std::nullopt;
    }
    return std::get<ScriptProgram>(std::move(compiled));
}

// The file goes beside its source, so it is refused without one.
void WriteDistributableProgram(const ScriptProgram& program) {
    if (SourcePath().empty())
        return ShowMessage(kNoSourceToConvert);
    const Path path = SourcePath().parent_path() / "Program.QZS";
    Succeeded(SaveFile(path, WriteQzs(program)), path);
}

// A script may load in a loop, and F6 can't be pressed while a box is open. So a run shows each message once,
// and with it the way out.
bool ContinuesDespite(const std::vector<std::string>& messages) {
    // `insert` reports false for a message already shown, which then passes without a question.
    // The first refusal ends the check, and the messages after it aren't shown.
    return std::ranges::all_of(messages, [](const std::string& message) {
        return !CurrentRun().shownMessages.insert(message).second ||
               AskQuestion(Format(kContinueProgramQuestion, message));
    });
}

}  // namespace

void RunProgram() {
    if (SourcePath().empty())
        return ShowMessage(kNoSourceToRun);
    // A failed save or compile also ends a program that is already running.
    std::optional<ScriptProgram> program = SaveAndCompile();
    if (!program)
        return StopProgram();

    const Path folder = SourcePath().parent_path();
    // This must come before the program is moved into the run. A failed write doesn't prevent the
    // start.
    WriteDistributableProgram(*program);
    // Puts the variables at 0, forgets the shown messages and makes the data folder the first
    // place to look for files, with the source's folder second.
    CurrentRun() = {StartScript(*std::move(program)), {.current = Folders().data, .source = folder}};
    SetCameraEye(kFirstCamera.eye);
    SetCameraTarget(kFirstCamera.target);
    ResetFrameTimer();
    MainWindow().Activate();
}

void StopProgram() {
    CurrentRun().runtime.running = false;
    FreeAllPolyModelSlots();
    DiscardScreenText();
    RequestRedrawAll();
    ActivateSourceEditor();
}

void ResetScriptRuntime() {
    CurrentRun() = {};
}

bool IsProgramRunning() {
    return CurrentRun().runtime.running;
}

void UpdateProgramFrame() {
    if (!IsProgramRunning())
        return;
    ProgramRun& run = CurrentRun();
    // The frame's messages are gathered here, so that ContinuesDespite can ask about them once the
    // statements are done.
    const std::vector<std::string> messages = CollectMessages(
        [&] { RunScriptFrame(run.runtime, CurrentScene().polyModels, MakeScriptHost(run.folders)); });
    // At its end the status lines take the place of what it wrote, as after Stop; its models stay in sight.
    if (!IsProgramRunning())
        DiscardScreenText();
    TickAnimations(CurrentScene());
    RequestRedrawAll();
    if (!ContinuesDespite(messages))
        StopProgram();
}

void DrawProgramImageQueue() {
    // The handle needs no range check here, because the interpreter queues only those within the
    // slot count.
    for (const ImageDrawRequest& request : CurrentRun().runtime.imageQueue)
        DrawImageSlot(ImageHandles()[request.handle], request.position);
}

}  // namespace qz
