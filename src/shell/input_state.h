#pragma once

#include <bitset>

#include "platform/ui/input.h"
#include "shell/module_state.h"

namespace qz {

// The mouse over the views, in the client coordinates of the active one.
struct MouseState {
    Point cursor;
    Point delta;        // Of the last move.
    Point pressOrigin;  // Where a button last went down.
    bool left = false;
    bool middle = false;
    bool right = false;

    bool AnyButton() const { return left || middle || right; }
    bool LeftAlone() const { return left && !middle && !right; }
    bool RightAlone() const { return right && !left && !middle; }
};

inline MouseState& Mouse() {
    return StateOf<MouseState>();
}

// Indexed by a key's number.
struct KeyStateTable {
    std::bitset<256> down;
};

inline bool IsKeyDown(ui::Key key) {
    return StateOf<KeyStateTable>().down[static_cast<size_t>(key)];
}

// These keep the two records above up to date. A canvas may have a mouse record of its own.
void TrackMouse(const ui::MouseEvent& event, MouseState& mouse = Mouse());
void TrackKey(const ui::KeyEvent& event);

}  // namespace qz
