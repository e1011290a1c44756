#pragma once

#include "shell/dialog_place.h"
#include "shell/settings_file.h"

namespace qz {

// Where the windows that several modes share stand on a first start. None hides the menu bar or another, from
// a desktop of 1024 x 768 up.

inline constexpr int kWindowGap = 4;

// Wide enough for a title between the buttons that some desktops put on every frame.
inline constexpr int kSelectorWidth = 172;
inline constexpr int kModeSelectorHeight = 318;
// Other windows keep right of this, or below the selectors, which end at 513.
inline constexpr int kRightOfSelectors = kSelectorWidth + kWindowGap;

inline constexpr Docked kModeSelectorPlace{Corner::TOP_LEFT, {}, {kSelectorWidth, 0}};
// Close under the mode selector: on a desktop of 1024 x 768 the palettes along the bottom, as wide as the
// desktop, begin right under the sub-mode selector.
inline constexpr int kSelectorGap = 2;
inline constexpr Docked kSubModeSelectorPlace{
    Corner::TOP_LEFT, {0, kModeSelectorHeight + kSelectorGap}, {kSelectorWidth, 0}};
// At the top right, or beside the group dialog where the screen is too short for both above the palettes.
Docked LayerDialogPlace(Rect area);

inline constexpr Size kUndoDialogSize{208, 234};
inline constexpr Size kGroupDialogSize{262, 515};
// The editors' palettes lie along the bottom of the main view, in this much of its height.
inline constexpr int kPaletteBandHeight = 230;

// The group dialog's, from this corner of its frame: shorter where a small desktop leaves it no more room
// above the palettes.
Size GroupDialogSize(Point corner, Rect area);
// Where the palettes leave too little room above them for the group dialog below the layer dialog, as on a
// wide screen 720 high.
bool IsShortArea(Rect area);

// `area` is the maximised main window's drawing area on the screen.
AppSettings DefaultSettings(Rect area, Rect mainWindow);

}  // namespace qz
