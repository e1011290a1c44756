/*
 * Starts the program, turns its message loop and shuts it down. The constructor brings up the
 * desktop, the renderer and then the shell, whose hooks lead input to the routing functions and a
 * quit request to Quit(). Quit() sets a flag in the shared state that IsRunning() reads, which
 * ends both the current Step() and the caller's loop.
 */
#include "app/program.h"

#include <cstdio>

#include "app/command_table.h"
#include "app/idle_pass.h"
#include "app/input_routing.h"
#include "app/mode_switch.h"
#include "base/files.h"
#include "platform/ui/common_dialogs.h"
#include "render/clip.h"
#include "render/fade.h"
#include "render/frame_timer.h"
#include "resources/messages.h"
#include "shell/folders.h"
#include "shell/recording.h"
#include "shell/settings.h"
#include "shell/slots.h"
#include "shell/views.h"

namespace qz {
namespace {

struct LoopState {
    bool quitting = false;
};

void Quit() {
    bool& quitting = StateOf<LoopState>().quitting;
    // A second request does nothing, and a mode that may not be left keeps the program running.
    if (quitting || !CurrentMode().mayLeave())
        return;
    quitting = true;
    StopMediaClip();
    StopAviRecording();
    SaveSettings();
}

// No event tells that a clip has ended, so the loop must wake up to look.
std::optional<ui::Duration> LongestWait(std::optional<ui::Duration> limit) {
    // While a clip plays, a limit of 50 ms becomes 20, one of 5 stays 5, and no limit becomes 20.
    constexpr ui::Duration kClipTick = std::chrono::milliseconds(20);
    return IsMediaClipPlaying() ? std::min(limit.value_or(kClipTick), kClipTick) : limit;
}

void PrintFailure(const std::string& reason) {
    std::fputs(Format("%s\n%s\n", reason, kStartUpFailed).c_str(), stderr);
}

void StartUpShell(const Path& startFolder) {
    // Set before the window exists, so that its first events already find their handlers.
    Hooks() = {.currentMode = [] { return ControllerOf(Mode().main); },
               .mouse = RouteMouse,
               .key = RouteKey,
               .command = RunCommand,
               .quit = Quit};
    Folders() = FindFolders(startFolder);
    // Captures and the settings are written here, and a recording that was killed may have left its
    // temporary.
    for (const Path& folder : {Folders().base, Folders().data, SystemFile("")})
        RemoveStaleTemporaries(folder);
    CreateMainWindow();
    CreateObject3DSlot(0);
    // First, so that the menu bar is there when the windows are laid out below it.
    SwitchMode(MODE_PREVIEW);
    LoadSettings();
    OpenModeSelector();
    MainWindow().Activate();
    SetFadeLevel(1.0f);
    ResetFrameTimer();
}

}  // namespace

Program::Program(const Path& startFolder) {
    if (const auto failure = desktop_.Failure()) {
        PrintFailure(*failure);
        return;
    }
    if (const auto& failure = renderer_.emplace().Failure()) {
        PrintFailure(*failure);
        ui::ShowMessageBox(kProgramTitle, *failure, ui::Severity::ERROR);
        ui::ShowMessageBox(kProgramTitle, kStartUpFailed);
        return;
    }
    StartUpShell(startFolder);
    // Set last, so that a failed start leaves IsRunning() false.
    started_ = true;
}

Program::~Program() {
    // Goes before the module states, and while desktop_ still exists, because members are
    // destroyed after this body.
    renderer_.reset();
    ResetModuleStates();
}

bool Program::IsRunning() const {
    return started_ && !StateOf<LoopState>().quitting;
}

void Program::Step(std::optional<ui::Duration> waitLimit) const {
    ui::ProcessEvents();
    // The events just delivered may have included a request to quit.
    if (!IsRunning())
        return;
    UpdateMediaClip();
    if (ui::IsPaused() || !RunIdlePass()) {
        ui::WaitForEvents(LongestWait(waitLimit));
        // Keeps the time spent waiting out of the next frame time.
        ResetFrameTimer();
    } else if (!Options().cpuOccupy) {
        ui::Sleep(std::chrono::milliseconds(1));
    }
}

}  // namespace qz
