#include "shell/default_layout.h"

#include <algorithm>

namespace qz {

Size GroupDialogSize(Point corner, Rect area) {
    constexpr int kLeastHeight = 360;
    const int room = area.y + area.height - kPaletteBandHeight - corner.y;
    return {kGroupDialogSize.width, std::clamp(room, kLeastHeight, kGroupDialogSize.height)};
}

AppSettings DefaultSettings(Rect area, Rect mainWindow) {
    constexpr int kLayerDialogHeight = 64;
    const Point undo{area.x + kRightOfSelectors, area.y};
    const Point group{area.x + area.width - kGroupDialogSize.width, area.y + kLayerDialogHeight};
    const Rect top{undo.x + kUndoDialogSize.width + kWindowGap, area.y, 200, 180};
    const Rect front{undo.x, undo.y + kUndoDialogSize.height + kWindowGap, kUndoDialogSize.width, 255};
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
