#pragma once

#include <cstdint>
#include <functional>

#include "base/geometry.h"

namespace qz::ui {

// Compiled scripts store these numbers.
// clang-format off
enum class Key : uint8_t {
    BACKSPACE = 8, TAB = 9, ENTER = 13, SHIFT = 16, CONTROL = 17, ESCAPE = 27,
    SPACE = 32, PAGE_UP, PAGE_DOWN, END, HOME, LEFT, UP, RIGHT, DOWN, INSERT = 45, DELETE,
    DIGIT_0 = '0', DIGIT_9 = '9',
    A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    PAD_0 = 96, PAD_9 = 105, PAD_MULTIPLY, PAD_ADD, PAD_SUBTRACT = 109, PAD_DECIMAL, PAD_DIVIDE,
    F1 = 112, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    NUM_LOCK = 144, KANJI = 229, CAPS_LOCK = 240,
};
// clang-format on

// A held key repeats its PRESS. Every key that was pressed ends with one RELEASE or one CANCEL: CANCEL when
// the focus left while it was down, or when it went down elsewhere (as the Esc that closed a box did). So a
// CANCEL clears the key's state and must run no shortcut.
enum class KeyAction { PRESS, RELEASE, CANCEL };

struct KeyEvent {
    KeyAction action;
    Key key;

    bool operator==(const KeyEvent&) const = default;
};

enum class MouseButton { NONE, LEFT, MIDDLE, RIGHT };

// A double click arrives as PRESS, RELEASE, PRESS, DOUBLE_CLICK, RELEASE. Every PRESS gets its RELEASE, also
// when a box opens in between, and until then the moves keep coming from outside the area too.
enum class MouseAction { PRESS, RELEASE, DOUBLE_CLICK, MOVE };

struct MouseEvent {
    MouseAction action;
    MouseButton button;  // NONE for a move.
    Point position;      // From the area's top left corner; negative to the left of it and above it.

    bool operator==(const MouseEvent&) const = default;
};

// What happens in a view's drawing area or on a canvas. Any handler may be left out.
struct AreaHandlers {
    std::function<void(const MouseEvent&)> mouse;
    std::function<void(const KeyEvent&)> key;
    std::function<void(int notches)> wheel;  // Positive away from the user, never 0.
    std::function<void(Size)> resized;
    std::function<void()> exposed;  // A view's picture was lost. This also comes while a box is open.
};

}  // namespace qz::ui
