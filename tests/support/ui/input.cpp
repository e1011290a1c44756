/*
 * Plays the hands of a person by feeding mouse and key events into the toolkit's own entry points.
 * The public actions find their window, activate it where a person would have to, send the event
 * and then settle, so that the next action meets the finished result. What the hands hold and the
 * time of the last mouse event live in one shared record, which outlasts each call. A native event
 * filter reads that record and keeps the real pointer out while a button is down.
 */
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <set>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "platform/ui/area_private.h"
#include "support/ui/lookup.h"

namespace qz::ui::driver {
namespace {

// Further apart than the presses of a double click may be.
constexpr int kPauseMilliseconds = 1000;

// State carried from one action to the next. The buttons are those still down after the latest
// event, and the timestamp is a made-up clock in milliseconds that only mouse events through
// SendMouse advance.
struct Hands {
    Qt::MouseButtons buttons;
    std::set<Key> keys;
    int timestamp = 0;
    bool hurried = false;
};

Hands hands;

// While the hand holds a button, it is the only pointer. The X server knows nothing of that button, so a move
// or a crossing of its own pointer in the meantime, as windows open, move or go under it, would tell the
// program that the button had been let go, or that the hand had moved to where that pointer rests.
class HandAlone : public QAbstractNativeEventFilter {
public:
    // True swallows the event before the toolkit sees it. With no button held, everything passes.
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        if (!hands.buttons)
            return false;
        constexpr uint8_t kSentBit = 0x80;
        const auto& event = *static_cast<const xcb_generic_event_t*>(message);
        // An event that another client sent has the top bit set: a sent button press arrives as
        // 0x84 and is compared as 4. The core range runs from press over release, motion and enter
        // to leave, so key events, 2 and 3, get through.
        const uint8_t type = event.response_type & ~kSentBit;
        if (type >= XCB_BUTTON_PRESS && type <= XCB_LEAVE_NOTIFY)
            return true;
        if (type != XCB_GE_GENERIC)
            return false;
        // The input extension's own: presses, releases, moves and crossings, and their raw forms.
        constexpr uint16_t kFirstPointerEvent = 4;
        constexpr uint16_t kLastPointerEvent = 8;
        constexpr uint16_t kFirstRawPointerEvent = 15;
        constexpr uint16_t kLastRawPointerEvent = 17;
        const auto& generic = *static_cast<const xcb_ge_generic_event_t*>(message);
        const uint16_t kind = generic.event_type;
        // Extensions share the generic event type, so the numbers mean pointer events only if the
        // opcode is that of the input extension.
        return generic.extension == inputExtension_ &&
               ((kind >= kFirstPointerEvent && kind <= kLastPointerEvent) ||
                (kind >= kFirstRawPointerEvent && kind <= kLastRawPointerEvent));
    }

    // Each toolkit that the program starts has its own list of filters.
    void Watch() {
        // The QPointer turns null when its application is destroyed, so a new application is
        // noticed even at the same address.
        if (watched_ == qApp)
            return;
        watched_ = qApp;
        const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* server = x11 ? x11->connection() : nullptr;
        if (!server)
            return;
        constexpr char kName[] = "XInputExtension";
        const auto cookie = xcb_query_extension(server, std::strlen(kName), kName);
        if (xcb_query_extension_reply_t* reply = xcb_query_extension_reply(server, cookie, nullptr)) {
            // The server assigns the opcode, so it has to be asked for on this connection. 0
            // stands for a server without the extension.
            inputExtension_ = reply->present ? reply->major_opcode : 0;
            std::free(reply);
        }
        qApp->installNativeEventFilter(this);
    }

private:
    QPointer<QCoreApplication> watched_;
    uint8_t inputExtension_ = 0;
};

HandAlone handAlone;

struct ToolkitKey {
    int code = 0;
    Qt::KeyboardModifiers modifiers;
};

// The first of the toolkit's keys that the layer takes for this one.
ToolkitKey ToolkitKeyOf(Key key) {
    constexpr int kCodesInBlock = 0x1200;
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::KeypadModifier}) {
        for (const int block : {0, int{Qt::Key_Escape}}) {
            for (int code = block; code < block + kCodesInBlock; ++code) {
                if (KeyOf(QKeyEvent(QEvent::KeyPress, code, modifiers)) == key)
                    return {code, modifiers};
            }
        }
    }
    ADD_FAILURE() << "no keyboard has the key " << static_cast<int>(key);
    return {};
}

void SendKey(QWindow* window, QEvent::Type type, Key key, bool repeat) {
    const auto [code, modifiers] = ToolkitKeyOf(key);
    // Codes up to the tilde are characters, and the toolkit numbers letters by their capitals, so
    // Key_A, 65, carries the text "a". Keys such as Escape lie far above and carry none.
    const QString text = code <= Qt::Key_AsciiTilde ? QString(QChar(code)).toLower() : QString();
    if (window)
        qt_handleKeyEvent(window, type, code, modifiers, text, repeat);
}

Qt::MouseButton ToolkitButtonOf(MouseButton button) {
    if (button == MouseButton::LEFT)
        return Qt::LeftButton;
    return button == MouseButton::MIDDLE ? Qt::MiddleButton : Qt::RightButton;
}

// Null when no single window fits or when it could not be made active; callers then send nothing.
WindowState* FindActiveWindow(const Where& where) {
    WindowState* window = FindWindow(where);
    return window && MakeActive(*window) ? window : nullptr;
}

Area* AreaOf(const WindowState* window) {
    // A null window has been reported by the lookup already, so it does not count as a second
    // failure here.
    EXPECT_TRUE(!window || window->area) << "the window has no drawing area";
    return window ? window->area : nullptr;
}

QWindow* WindowWithTheKeys() {
    // An open menu gets the keys before the window that has the focus.
    const QWidget* menu = QApplication::activePopupWidget();
    return menu ? menu->windowHandle() : QApplication::focusWindow();
}

void UseMouse(const WindowState* window, QEvent::Type type, Qt::MouseButton button, Point position) {
    if (Area* area = AreaOf(window)) {
        SendMouse(*area, type, button, ToQt(position));
        Settle();
    }
}

}  // namespace

void SendMouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button, QPoint position,
               Qt::KeyboardModifiers modifiers) {
    handAlone.Watch();
    // The toolkit wants the buttons as they are after the event, so a press is added and a release
    // removed before sending. A move names no button and leaves the set alone, which makes it a
    // drag while one is held.
    if (button != Qt::NoButton)
        hands.buttons.setFlag(button, type == QEvent::MouseButtonPress);
    // Ordinary events lie 1000 ms apart, so two separate clicks do not merge into a double click.
    hands.timestamp += hands.hurried ? 1 : kPauseMilliseconds;
    qt_handleMouseEvent(widget.window()->windowHandle(), widget.mapTo(widget.window(), position),
                        widget.mapToGlobal(position), hands.buttons, button, type, modifiers,
                        hands.timestamp);
}

void SendClick(QWidget& widget, QPoint position, Qt::KeyboardModifiers modifiers) {
    SendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, position, modifiers);
    SendMouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, position, modifiers);
}

void SendKeyStroke(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    qt_handleKeyEvent(widget.window()->windowHandle(), QEvent::KeyPress, key, modifiers);
    // The press may have closed the widget's window, so the release goes to whatever has the focus
    // now and the widget is not touched again.
    if (QWindow* focused = QApplication::focusWindow())
        qt_handleKeyEvent(focused, QEvent::KeyRelease, key, modifiers);
}

void MoveMouse(Point position, const Where& where) {
    UseMouse(FindWindow(where), QEvent::MouseMove, Qt::NoButton, position);
}

void PressMouse(MouseButton button, Point position, const Where& where) {
    UseMouse(FindActiveWindow(where), QEvent::MouseButtonPress, ToolkitButtonOf(button), position);
}

void ReleaseMouse(MouseButton button, Point position, const Where& where) {
    UseMouse(FindWindow(where), QEvent::MouseButtonRelease, ToolkitButtonOf(button), position);
}

void ClickMouse(MouseButton button, Point position, const Where& where) {
    PressMouse(button, position, where);
    ReleaseMouse(button, position, where);
}

void DoubleClick(Point position, const Where& where) {
    PressMouse(MouseButton::LEFT, position, where);
    // Set only after the first press, which keeps its distance from any earlier click. With that
    // press at 1000, the release comes at 1001, the second press at 1002 and its release at 1003.
    hands.hurried = true;
    ReleaseMouse(MouseButton::LEFT, position, where);
    ClickMouse(MouseButton::LEFT, position, where);
    hands.hurried = false;
}

void TurnWheel(double notches, const Where& where) {
    WindowState* window = FindActiveWindow(where);
    if (!window)
        return;
    // The middle of the drawing area in window coordinates, or the window's corner when there is
    // no area.
    const QPoint position =
        window->area ? window->area->mapTo(window, window->area->rect().center()) : QPoint();
    // One notch is 120 units, so 1.5 notches send 180, and a negative number turns the other way.
    QWheelEvent turn(position, window->mapToGlobal(position), {},
                     {0, qRound(notches * int{QWheelEvent::DefaultDeltasPerStep})}, hands.buttons, {},
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->windowHandle(), &turn);
    Settle();
}

void HoldKey(Key key, const Where& where) {
    if (const WindowState* window = FindActiveWindow(where)) {
        // The insertion fails when the key is held already. A repeat is then sent as a release and
        // a press, both marked as repeated, the way X reports a key that is kept down.
        const bool repeat = !hands.keys.insert(key).second;
        if (repeat)
            SendKey(window->windowHandle(), QEvent::KeyRelease, key, repeat);
        SendKey(window->windowHandle(), QEvent::KeyPress, key, repeat);
        Settle();
    }
}

void ReleaseKey(Key key, const Where& where) {
    // Forgotten before the lookup, so the next hold counts as a fresh press even if no window is
    // found.
    hands.keys.erase(key);
    if (const WindowState* window = FindActiveWindow(where)) {
        SendKey(window->windowHandle(), QEvent::KeyRelease, key, false);
        Settle();
    }
}

void PressKey(Key key, const Where& where) {
    HoldKey(key, where);
    // The press may have closed the window.
    hands.keys.erase(key);
    SendKey(QApplication::focusWindow(), QEvent::KeyRelease, key, false);
    Settle();
}

void PressLoneAlt(const Where& where) {
    if (const WindowState* window = FindActiveWindow(where)) {
        // Sent directly, because SendKey passes no modifier but that of the keypad.
        qt_handleKeyEvent(window->windowHandle(), QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        qt_handleKeyEvent(window->windowHandle(), QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        Settle();
    }
}

// The release goes where the desktop sends it: once the press has shut a menu, to the window that has the
// keys again.
void PressKeyInMenu(Key key) {
    QWindow* window = WindowWithTheKeys();
    EXPECT_NE(window, nullptr) << "nothing has the keys";
    SendKey(window, QEvent::KeyPress, key, false);
    Settle();
    SendKey(WindowWithTheKeys(), QEvent::KeyRelease, key, false);
    Settle();
}

bool IsMenuOpen() {
    // A menu that is still opening or closing would give the wrong answer, so the desktop comes to
    // rest first.
    Settle();
    return QApplication::activePopupWidget() != nullptr;
}

}  // namespace qz::ui::driver
