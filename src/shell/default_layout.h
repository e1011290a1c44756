#pragma once

#include "shell/settings_file.h"

namespace qz {

// Where windows stand on a first start. None hides the menu bar or another, from a desktop of 1024 x 768 up.
// The two selectors' places are not remembered.
struct DefaultLayout {
    Rect modeSelector;
    Rect subModeSelector;
    Rect top;
    Rect front;
    Rect side;
    Rect undo;
    Rect group;
};

// `area` is the maximised main window's drawing area on the screen.
DefaultLayout DefaultLayoutFor(Rect area);

AppSettings DefaultSettings(Rect area, Rect mainWindow);

}  // namespace qz
