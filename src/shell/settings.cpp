#include "shell/settings.h"

#include "base/files.h"
#include "render/lighting.h"
#include "render/renderer.h"
#include "shell/default_layout.h"
#include "shell/folders.h"
#include "shell/message_boxes.h"
#include "shell/views.h"

namespace qz {
namespace {

struct StartupOptions {
    bool toon = false;
};

Path SettingsPath() {
    return SystemFile("Quazibo_2005.dat");
}

}  // namespace

void LoadSettings() {
    const Result<Bytes> file = ReadFile(SettingsPath());
    const ByteSpan stored = file ? ByteSpan(*file) : ByteSpan();

    // The window's own place is needed before it is shown, but the other defaults depend on how it came out.
    ui::MainWindow& window = MainWindow();
    const Rect frame = ReadSettings(stored, {.mainWindow = window.Frame()}).mainWindow;
    window.Place(frame);
    window.Maximize();
    MainView().clientSize = window.ClientSize();
    Settings() = ReadSettings(stored, DefaultSettings(window.ClientRectOnScreen(), frame));

    for (int view = 0; view < kMaxViews; ++view)
        Views().views[view].layout = Settings().views[view];
    SetAntialias(Options().antialias);
    SetVsync(Options().vsync);
    StateOf<StartupOptions>().toon = Options().toon;
    if (const Path ramp = SystemFile("Toon.JPG"); Options().toon && !EnableToonShader(ramp))
        ShowFileError({FileFault::CANNOT_OPEN}, ramp);
}

void SaveSettings() {
    AppSettings& settings = Settings();
    settings.mainWindow = MainWindow().NormalFrame();
    for (int view = 0; view < kMaxViews; ++view)
        settings.views[view] = Views().views[view].layout;

    std::error_code reportedBelow;
    create_directories(SettingsPath().parent_path(), reportedBelow);
    Succeeded(SaveFile(SettingsPath(), WriteSettings(settings)), SettingsPath());
}

bool ToonAtStartup() {
    return StateOf<StartupOptions>().toon;
}

}  // namespace qz
