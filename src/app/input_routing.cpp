/*
 * Distributes mouse and key events. Each event first updates the shared input state; after that,
 * camera drags, picking and shortcuts are handled here, and the current mode gets its share
 * through its hooks. The order within an event matters, because later steps work on what earlier
 * ones have changed.
 */
#include "app/input_routing.h"

#include "app/command_table.h"
#include "resources/commands.h"
#include "shell/file_commands.h"
#include "shell/input_state.h"
#include "shell/key_commands.h"
#include "shell/modes.h"
#include "shell/option_dialog.h"
#include "shell/picking.h"
#include "shell/settings.h"
#include "shell/undo.h"
#include "shell/view_camera.h"
#include "shell/view_fit.h"
#include "shell/views.h"

namespace qz {
namespace {

using ui::Key;
using ui::MouseButton;

void RouteMouseMove() {
    if (Mouse().AnyButton())
        RequestRedrawAll();
    DragCamera();
    CurrentMode().mouseMove();
    // Picking comes last, so it works with the camera and the document as the drag and the hook
    // left them.
    if (!Options().noAutoSelect)
        PickAtCursor();
}

// A button that is neither left nor middle counts as right.
void RouteButtonDown(MouseButton button) {
    const EditorModeController mode = CurrentMode();
    (button == MouseButton::LEFT     ? mode.leftDown
     : button == MouseButton::MIDDLE ? mode.middleDown
                                     : mode.rightDown)();
}

void RouteButtonUp(MouseButton button) {
    RequestRedrawAll();
    const EditorModeController mode = CurrentMode();
    (button == MouseButton::LEFT     ? mode.leftUp
     : button == MouseButton::MIDDLE ? mode.middleUp
                                     : mode.rightUp)();
}

void RunShortcut(Key key) {
    switch (key) {
    case Key::ESCAPE:
        // Goes through the command table, so Escape asks the same question as the menu command.
        return RunCommand(Command::EXIT);
    case Key::F:
        return FitViewToSelection();
    case Key::I:
        return RedoStep();
    case Key::U:
        return UndoStep();
    case Key::O:
        return OpenOptionDialog();
    case Key::F2:
        return ToggleOption(&AppOptions::antialias);
    case Key::F3:
        return ToggleOption(&AppOptions::vsync);
    case Key::F4:
        return ToggleOption(&AppOptions::cpuOccupy);
    case Key::F5:
        // The program mode still gets F5 through its own key hooks.
        if (Mode().main != MODE_PROGRAM)
            RefreshModePanels();
        return;
    case Key::F8:
        return ResetPoseKeys();
    case Key::F9:
        return QuickLoad();
    default:
        return;
    }
}

}  // namespace

void RouteMouse(const ui::MouseEvent& event) {
    // RouteMouseMove reads the buttons from this state, so it must be up to date before the event
    // is routed.
    TrackMouse(event);
    switch (event.action) {
    case ui::MouseAction::MOVE:
        return RouteMouseMove();
    case ui::MouseAction::PRESS:
        return RouteButtonDown(event.button);
    case ui::MouseAction::RELEASE:
        return RouteButtonUp(event.button);
    case ui::MouseAction::DOUBLE_CLICK:
        if (event.button == MouseButton::LEFT)
            CurrentMode().doubleClick();
        return;
    }
}

void RouteKey(const ui::KeyEvent& event) {
    TrackKey(event);
    if (event.action == ui::KeyAction::PRESS) {
        CurrentMode().keyDown(event.key);
    } else if (event.action == ui::KeyAction::RELEASE) {
        // Shortcuts run on release, between the mode's two hooks: keyDown came before the
        // shortcut, and keyUp sees what it changed.
        RunShortcut(event.key);
        CurrentMode().keyUp(event.key);
    }
}

}  // namespace qz
