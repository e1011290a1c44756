#pragma once

#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/ui/input.h"

namespace qz::ui {

struct WindowState;

std::optional<Key> KeyOf(const QKeyEvent& event);

// The keys that are down. A release is matched to its press by the physical key, as a modifier may have
// changed the key's meaning in between.
class HeldKeys {
public:
    // Each gives the event to report, if any.
    std::optional<KeyEvent> Press(const QKeyEvent& event);
    std::optional<KeyEvent> Release(const QKeyEvent& event);
    std::optional<KeyEvent> CancelOne();

private:
    struct Held {
        Key key;
        quint32 scanCode;
        KeyAction ending;
    };

    std::vector<Held>::iterator Find(const QKeyEvent& event);

    std::vector<Held> held_;
};

// Adds a touchpad's small steps up to whole notches.
class WheelCounter {
public:
    int Notches(const QWheelEvent& event);

private:
    int remainder_ = 0;
};

// A view's drawing area or a dialog's canvas. It takes no text, so an input method leaves its keys alone.
class Area : public QWidget {
public:
    explicit Area(WindowState& owner);

    void SetPicture(QImage picture);

    // Reports the releases that went elsewhere, as they do while a box is open.
    void ReleaseLostButtons();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void HandleMouse(const QMouseEvent& event);
    void Report(MouseAction action, Qt::MouseButton button);
    void Report(std::optional<KeyEvent> event);

    WindowState& owner_;
    QImage picture_;
    HeldKeys keys_;
    WheelCounter wheel_;
    Qt::MouseButtons buttons_;
    Point pointer_;
};

}  // namespace qz::ui
