#pragma once

#include "shell/module_state.h"
#include "shell/settings_file.h"

namespace qz {

// The views' layouts live in the view table while the program runs, and the main window knows its own.
inline AppSettings& Settings() {
    return StateOf<AppSettings>();
}

inline AppOptions& Options() {
    return Settings().options;
}

// Reads the settings file, if there is one, puts its options into effect and shows the main window maximised.
void LoadSettings();

// A failure is shown, and leaves the old file.
void SaveSettings();

// Where the windows stand on a first start on this screen.
AppSettings DefaultSettingsOnThisScreen();

// Whether the toon option was on when the program started.
bool ToonAtStartup();

// Then every model that is opened reads the toon ramp again, so that one that was replaced takes effect. A
// ramp that can't be read leaves flat colours, as at the start; only one that there is no memory for is
// reported.
void ReadToonRampAgain();

}  // namespace qz
