/*
 * Turns mouse and key events into records of what is held down and where the cursor is, which
 * other code can read between events.
 */
#include "shell/input_state.h"

namespace qz {

void TrackMouse(const ui::MouseEvent& event, MouseState& mouse) {
    // Needs the old cursor, so it comes before the update: from 10 to 14 gives 4.
    if (event.action == ui::MouseAction::MOVE)
        mouse.delta = {event.position.x - mouse.cursor.x, event.position.y - mouse.cursor.y};
    mouse.cursor = event.position;

    // A double click changes no button flag.
    const bool pressed = event.action == ui::MouseAction::PRESS;
    if (pressed)
        mouse.pressOrigin = event.position;
    else if (event.action != ui::MouseAction::RELEASE)
        return;

    if (event.button == ui::MouseButton::LEFT)
        mouse.left = pressed;
    else if (event.button == ui::MouseButton::MIDDLE)
        mouse.middle = pressed;
    else if (event.button == ui::MouseButton::RIGHT)
        mouse.right = pressed;
}

void TrackKey(const ui::KeyEvent& event) {
    StateOf<KeyStateTable>().down[static_cast<size_t>(event.key)] = event.action == ui::KeyAction::PRESS;
}

}  // namespace qz
