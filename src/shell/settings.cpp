#include "shell/settings.h"

#include "base/files.h"
#include "render/lighting.h"
#include "render/renderer.h"
#include "shell/default_layout.h"
#include "shell/folders.h"
#include "shell/message_boxes.h"
#include "shell/picture_reports.h"
#include "shell/views.h"

namespace qz {
namespace {

struct StartupOptions {
    bool toon = false;
    // Where the main window stands, on this screen, when it is not maximised. The file keeps it, and so tells
    // whether the places that it keeps were taken on a screen of this size.
    Rect screenFrame;
};

Path SettingsPath() {
    return SystemFile("Quazibo_2005.dat");
}

Path ToonRampFile() {
    return SystemFile("Toon.JPG");
}

}  // namespace

void LoadSettings() {
    const Result<Bytes> file = ReadFile(SettingsPath());
    const ByteSpan stored = file ? ByteSpan(*file) : ByteSpan();

    // Once shown, the window stands centred with the frame that the desktop gives it.
    ui::MainWindow& window = MainWindow();
    window.Show();
    const Rect screenFrame = StateOf<StartupOptions>().screenFrame = window.Frame();
    window.Maximize();
    MainView().clientSize = window.ClientSize();
    const AppSettings defaults = DefaultSettingsOnThisScreen();
    Settings() = ReadSettings(stored, defaults);
    // Places on another screen would be off this one, or over other windows.
    if (Settings().mainWindow != screenFrame) {
        Settings().mainWindow = screenFrame;
        Settings().views = defaults.views;
        Settings().toolWindows = defaults.toolWindows;
    }

    for (int view = 0; view < kMaxViews; ++view)
        Views().views[view].layout = Settings().views[view];
    SetAntialias(Options().antialias);
    SetVsync(Options().vsync);
    StateOf<StartupOptions>().toon = Options().toon;
    if (const Path ramp = ToonRampFile(); Options().toon && !EnableToonShader(ramp))
        ShowFileError({FileFault::CANNOT_OPEN}, ramp);
}

void SaveSettings() {
    AppSettings& settings = Settings();
    settings.mainWindow = StateOf<StartupOptions>().screenFrame;
    for (int view = 0; view < kMaxViews; ++view)
        settings.views[view] = Views().views[view].layout;

    std::error_code reportedBelow;
    create_directories(SettingsPath().parent_path(), reportedBelow);
    Succeeded(SaveFile(SettingsPath(), WriteSettings(settings)), SettingsPath());
}

AppSettings DefaultSettingsOnThisScreen() {
    return DefaultSettings(MainWindow().ClientRectOnScreen(), StateOf<StartupOptions>().screenFrame);
}

bool ToonAtStartup() {
    return StateOf<StartupOptions>().toon;
}

void ReadToonRampAgain() {
    if (!ToonAtStartup())
        return;
    const Path ramp = ToonRampFile();
    ReportRefusedPicture(EnableToonShader(ramp), ramp);
}

}  // namespace qz
