/*
 * Turns the toolkit's mouse, wheel, key, focus and resize events into calls of the owner's
 * handlers, and paints the picture last set. The area remembers which buttons and keys it has
 * reported as down, so that it can still report their end when the toolkit's own release event
 * never arrives. Part of a wheel notch is likewise kept from one event to the next.
 */
#include <QGuiApplication>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "base/numbers.h"
#include "platform/ui/area_private.h"
#include "platform/ui/convert_private.h"
#include "platform/ui/window_private.h"

namespace qz::ui {
namespace {

MouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::LEFT;
    case Qt::MiddleButton:
        return MouseButton::MIDDLE;
    case Qt::RightButton:
        return MouseButton::RIGHT;
    default:
        return MouseButton::NONE;
    }
}

}  // namespace

int WheelCounter::Notches(const QWheelEvent& event) {
    const int turn = event.angleDelta().y();
    // A change of direction drops the part of a notch gathered so far, so that turning back
    // answers at once.
    if (turn != 0 && (turn < 0) != (remainder_ < 0))
        remainder_ = 0;
    // With 120 units to a notch, three turns of 50 give 0, 0 and 1 and leave 30. A turn of -250
    // from rest gives -2 and leaves -10.
    remainder_ += turn;
    const int notches = remainder_ / QWheelEvent::DefaultDeltasPerStep;
    remainder_ %= QWheelEvent::DefaultDeltasPerStep;
    return notches;
}

Area::Area(WindowState& owner) : QWidget(&owner), owner_(owner) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocus();
    owner.area = this;
}

void Area::SetPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void Area::ReleaseLostButtons() {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton}) {
        if (buttons_.testFlag(button) && !QGuiApplication::mouseButtons().testFlag(button)) {
            // Cleared before the report, as the handler may lead back here and the release would
            // be reported twice.
            buttons_.setFlag(button, false);
            Report(MouseAction::RELEASE, button);
        }
    }
}

bool Area::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        HandleMouse(static_cast<QMouseEvent&>(*event));
        return true;
    case QEvent::Wheel:
        // A turn that completes no notch calls no handler, but still counts as handled.
        if (const int notches = wheel_.Notches(static_cast<QWheelEvent&>(*event)))
            owner_.Call(owner_.handlers.area.wheel, notches);
        return true;
    case QEvent::KeyPress:
        Report(keys_.Press(static_cast<QKeyEvent&>(*event)));
        break;
    case QEvent::KeyRelease:
        Report(keys_.Release(static_cast<QKeyEvent&>(*event)));
        break;
    case QEvent::FocusOut:
        // The releases will go to whatever has the focus next, so each held key is ended here.
        while (const std::optional<KeyEvent> cancel = keys_.CancelOne())
            Report(cancel);
        break;
    case QEvent::Resize:
        owner_.Call(owner_.handlers.area.resized, FromQt(size()));
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void Area::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, picture_);
}

void Area::HandleMouse(const QMouseEvent& event) {
    const QPointF position = event.position();
    // Rounding down keeps positions left of or above the area negative: -0.5 becomes -1, not 0.
    pointer_ = {TruncateToInt(std::floor(position.x())), TruncateToInt(std::floor(position.y()))};
    // This also reports ordinary releases, as the toolkit has already cleared the button when its
    // release event arrives. The pointer is set first, so that they carry the new position.
    ReleaseLostButtons();
    if (event.type() == QEvent::MouseMove) {
        Report(MouseAction::MOVE, Qt::NoButton);
    } else if (event.type() != QEvent::MouseButtonRelease && ButtonOf(event.button()) != MouseButton::NONE) {
        // The toolkit sends a double click in place of the second press, so it is reported as a
        // press and then a double click. Buttons that ButtonOf does not know are left out.
        buttons_.setFlag(event.button());
        Report(MouseAction::PRESS, event.button());
        if (event.type() == QEvent::MouseButtonDblClick)
            Report(MouseAction::DOUBLE_CLICK, event.button());
    }
}

void Area::Report(MouseAction action, Qt::MouseButton button) {
    owner_.Call(owner_.handlers.area.mouse, MouseEvent{action, ButtonOf(button), pointer_});
}

void Area::Report(std::optional<KeyEvent> event) {
    if (event)
        owner_.Call(owner_.handlers.area.key, *event);
}

}  // namespace qz::ui
