#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <map>

#include "platform/ui/application.h"
#include "platform/ui/convert_private.h"
#include "platform/ui/window_private.h"

namespace qz::ui {
namespace {

constexpr QSize kLeastViewFrame{100, 100};

// The frame that the desktop last gave to each kind of window.
std::map<WindowKind, QMargins> knownMargins;

QSize LeastInnerSize(const WindowState& window, QMargins margins) {
    window.ensurePolished();
    const QSize content = window.layout()->totalMinimumSize();
    if (window.surface.window)
        return content.expandedTo(kLeastViewFrame.shrunkBy(margins));
    return content.expandedTo({window.menuBar->isHidden() ? 0 : window.menuBar->sizeHint().width(), 0});
}

// The work area of the screen that the frame is meant for.
QRect RoomFor(QRect frame) {
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    return screen ? screen->availableGeometry() : ToQt(WorkArea());
}

// What does not fit sticks out to the right and below, where it hides no title bar.
QRect FitInto(QRect room, QRect frame, QSize least) {
    const QSize size = frame.size().boundedTo(room.size()).expandedTo(least);
    return {{std::max(room.x(), std::min(frame.x(), room.x() + room.width() - size.width())),
             std::max(room.y(), std::min(frame.y(), room.y() + room.height() - size.height()))},
            size};
}

QRect KeepOffMenuBar(QRect room, QRect frame, QSize least) {
    const WindowState* main = MainWindowState();
    if (!main || !main->isVisible())
        return frame;
    const QRect bar = ScreenRectOf(*main->menuBar);
    if (!frame.intersects(bar))
        return frame;
    QRect below = room;
    below.setTop(bar.bottom() + 1);
    // A main window at the bottom of the screen leaves no room below its bar.
    const bool roomAbove = bar.top() - room.top() >= frame.height();
    if (below.height() < frame.height() && roomAbove)
        return frame.translated(0, bar.top() - 1 - frame.bottom());
    return FitInto(below, frame, least);
}

}  // namespace

Size DesktopSize() {
    return FromQt(QGuiApplication::primaryScreen()->size());
}

Rect WorkArea() {
    return FromQt(QGuiApplication::primaryScreen()->availableGeometry());
}

QMargins UsualMargins(WindowKind kind) {
    const auto known = knownMargins.find(kind);
    return known != knownMargins.end() ? known->second : knownMargins[WindowKind::MAIN];
}

QRect ScreenRectOf(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint()), widget.size()};
}

QRect FrameOf(const WindowState& window) {
    if (!window.framed)
        return window.placedFrame;
    return window.geometry() +
           (window.isVisible() ? window.windowHandle()->frameMargins() : UsualMargins(window.kind));
}

void PlaceWindow(WindowState& window, QRect frame) {
    const QMargins margins = UsualMargins(window.kind);
    const QSize leastInner = LeastInnerSize(window, margins);
    const QSize least = leastInner.grownBy(margins);

    const QRect room = RoomFor(frame);
    frame = FitInto(room, frame, least);
    if (window.kind != WindowKind::MAIN)
        frame = KeepOffMenuBar(room, frame, least);

    window.centeredSize.reset();
    window.placedFrame = frame;
    window.normalFrame = window.settledNormalFrame = frame;
    if (window.isMaximized())
        window.setWindowState(Qt::WindowNoState);
    const QRect inner = frame - margins;
    if (window.kind == WindowKind::FIXED_TOOL)
        window.setFixedSize(inner.size());
    else
        window.setMinimumSize(leastInner);
    window.setGeometry(inner);
}

void CenterWindow(WindowState& window, QSize innerSize) {
    const QMargins margins = UsualMargins(window.kind);
    QRect frame({}, innerSize.expandedTo(LeastInnerSize(window, margins)).grownBy(margins));
    frame.moveCenter(ToQt(WorkArea()).center());
    PlaceWindow(window, frame);
    window.centeredSize = innerSize;
}

void AdoptRealFrame(WindowState& window) {
    const QMargins real = window.windowHandle()->frameMargins();
    const bool misplaced = window.geometry() + real != window.placedFrame;
    window.framed = true;
    if (window.isMaximized())
        return;
    knownMargins[window.kind] = real;
    if (misplaced && window.centeredSize)
        CenterWindow(window, *window.centeredSize);
    else if (misplaced)
        PlaceWindow(window, window.placedFrame);
}

}  // namespace qz::ui
