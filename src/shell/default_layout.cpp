#include "shell/default_layout.h"

namespace qz {

DefaultLayout DefaultLayoutFor(Rect area) {
    constexpr int kGap = 4;
    // Wide enough for a title between the buttons that some desktops put on every frame.
    constexpr int kSelectorWidth = 172;
    constexpr int kLayerDialogHeight = 64;
    const auto rightOf = [](Rect other, Size size) {
        return Rect{other.x + other.width + kGap, other.y, size.width, size.height};
    };
    const auto below = [](Rect other, Size size) {
        return Rect{other.x, other.y + other.height + kGap, size.width, size.height};
    };

    DefaultLayout layout;
    layout.modeSelector = {area.x, area.y, kSelectorWidth, 340};
    layout.undo = below(layout.modeSelector, {208, 234});
    layout.subModeSelector = rightOf(layout.modeSelector, {kSelectorWidth, 224});
    layout.top = rightOf(layout.subModeSelector, {200, 180});
    layout.front = below(layout.subModeSelector, {200, 255});
    layout.front.x = layout.undo.x + layout.undo.width + kGap;
    layout.group = {area.x + area.width - 262, area.y + kLayerDialogHeight, 262, 515};
    layout.side = {layout.group.x - kGap - 150, layout.front.y, 150, 255};
    return layout;
}

AppSettings DefaultSettings(Rect area, Rect mainWindow) {
    const DefaultLayout layout = DefaultLayoutFor(area);
    AppSettings settings{.mainWindow = mainWindow};
    settings.views = {{{true, {}, PROJ_PERSPECTIVE},
                       {true, layout.front, PROJ_FRONT},
                       {true, layout.top, PROJ_TOP},
                       {true, layout.side, PROJ_SIDE},
                       {true, {}, PROJ_NONE}}};
    settings.CornerOf(ToolWindow::GROUP_2D) = {layout.group.x, layout.group.y};
    settings.CornerOf(ToolWindow::GROUP_3D) = {layout.group.x, layout.group.y};
    settings.CornerOf(ToolWindow::UNDO) = {layout.undo.x, layout.undo.y};
    return settings;
}

}  // namespace qz
