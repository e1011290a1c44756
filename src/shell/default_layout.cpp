#include "shell/default_layout.h"

namespace qz {

AppSettings DefaultSettings(Rect area, Rect mainWindow) {
    constexpr int kLayerDialogHeight = 64;
    const Point undo{area.x + kRightOfSelectors, area.y};
    const Point group{area.x + area.width - kGroupDialogSize.width, area.y + kLayerDialogHeight};
    const Rect top{undo.x + kUndoDialogSize.width + kWindowGap, area.y, 200, 180};
    const Rect front{undo.x, undo.y + kUndoDialogSize.height + kWindowGap, kUndoDialogSize.width, 255};
    const Rect side{group.x - kWindowGap - 150, front.y, 150, 255};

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
