/*
 * Works out where the tool dialogs and views first stand within an area. The undo dialog is at the
 * left with the Front view under it, and the Top and Side views follow to its right. The group
 * dialog takes the right edge, below the layer dialog or, in a short area, at the very top with
 * the layer dialog beside it. DefaultSettings and LayerDialogPlace both ask IsShortArea, so they
 * must be given the same area to agree.
 */
#include "shell/default_layout.h"

#include <algorithm>

namespace qz {

namespace {

constexpr int kLayerDialogHeight = 64;
// What the group dialog's controls need.
constexpr int kLeastGroupDialogHeight = 434;

}  // namespace

Size GroupDialogSize(Point corner, Rect area) {
    constexpr int kLeastHeight = 360;
    // The height from the corner down to the palettes. If only 300 is left, the dialog still gets
    // 360 and reaches into the palette band.
    const int room = area.y + area.height - kPaletteBandHeight - corner.y;
    return {kGroupDialogSize.width, std::clamp(room, kLeastHeight, kGroupDialogSize.height)};
}

// Short means less than 64 + 434 = 498 above the palettes: at 497 the dialogs stand side by side,
// at 498 one below the other.
bool IsShortArea(Rect area) {
    return area.height - kPaletteBandHeight - kLayerDialogHeight < kLeastGroupDialogHeight;
}

Docked LayerDialogPlace(Rect area) {
    return IsShortArea(area) ? Docked{Corner::TOP_RIGHT, {kGroupDialogSize.width + kWindowGap, 0}}
                             : Docked{Corner::TOP_RIGHT};
}

AppSettings DefaultSettings(Rect area, Rect mainWindow) {
    const Point undo{area.x + kRightOfSelectors, area.y};
    const Point group{area.x + area.width - kGroupDialogSize.width,
                      area.y + (IsShortArea(area) ? 0 : kLayerDialogHeight)};
    const Rect top{undo.x + kUndoDialogSize.width + kWindowGap, area.y, 200, 180};
    // Above the palettes.
    const int frontTop = undo.y + kUndoDialogSize.height + kWindowGap;
    // Stops one gap above the palettes, and is at most 255 high however tall the area is.
    const int frontHeight = std::min(255, area.y + area.height - kPaletteBandHeight - kWindowGap - frontTop);
    const Rect front{undo.x, frontTop, kUndoDialogSize.width, frontHeight};
    // Beside the Top view, clear of the dialogs that stand above the palettes.
    const Rect side{top.x + top.width + kWindowGap, area.y, 150, 255};

    AppSettings settings{.mainWindow = mainWindow};
    settings.views = {{{true, {}, PROJ_PERSPECTIVE},
                       {true, front, PROJ_FRONT},
                       {true, top, PROJ_TOP},
                       {true, side, PROJ_SIDE},
                       {true, {}, PROJ_NONE}}};
    settings.CornerOf(ToolWindow::GROUP_2D) = group;
    settings.CornerOf(ToolWindow::GROUP_3D) = group;
    settings.CornerOf(ToolWindow::UNDO) = undo;
    return settings;
}

}  // namespace qz
