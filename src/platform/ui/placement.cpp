/*
 * Decides where windows stand, counting in frames, which include the title bar and borders.
 * PlaceWindow fits a frame to the screen and derives the inner geometry from it with the margins
 * known so far. AdoptRealFrame learns the real margins from a window's handle and places the
 * window again if the guess was wrong. PlaceWindowApart builds on both to keep tool windows from
 * overlapping, and those with a weaker hold give way to those with a firmer one.
 */
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/convert_private.h"
#include "platform/ui/window_private.h"

namespace qz::ui {
namespace {

constexpr QSize kLeastViewFrame{100, 100};

// The frame that the desktop last gave to each kind of window.
std::map<WindowKind, QMargins> knownMargins;

// The least size without the frame. Polishing comes first because style and font affect the
// layout's minimum. For a window with a surface, margins of 4 at the sides and bottom and 24 on
// top turn the least frame of 100 x 100 into 92 x 72.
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
    // The least size is applied last, so it wins over the room. In a room of 1000 x 800 at the
    // origin, a 200 x 150 frame at (900, 700) moves to (800, 650). One that must be 1200 wide gets
    // x = max(0, -200) = 0.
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
    // Going above the bar changes only the height at which the frame stands, and its last row ends
    // just over the bar. Otherwise it is fitted below, where it may shrink to its least size.
    if (below.height() < frame.height() && roomAbove)
        return frame.translated(0, bar.top() - 1 - frame.bottom());
    return FitInto(below, frame, least);
}

// Where the tool windows stand: the main view's drawing area, below its menu bar.
QRect ToolArea() {
    const WindowState* main = MainWindowState();
    if (!main || !main->isVisible())
        return ToQt(WorkArea());
    QRect area = main->geometry();
    area.setTop(ScreenRectOf(*main->menuBar).bottom() + 1);
    return area;
}

// The frames of the other tool windows that are shown and hold their place at least so firmly.
std::vector<QRect> FramesBeside(const WindowState& window, Hold hold) {
    std::vector<QRect> frames;
    for (const WindowState* other : AllWindows()) {
        if (other != &window && other->kind != WindowKind::MAIN && other->isVisible() && other->hold >= hold)
            frames.push_back(FrameOf(*other));
    }
    return frames;
}

// Frames that merely touch share no pixel and do not count as overlapping.
bool IsFree(QRect frame, QRect area, const std::vector<QRect>& taken) {
    return area.contains(frame) &&
           std::ranges::none_of(taken, [&](const QRect& other) { return other.intersects(frame); });
}

// Beside the edges of the area and of the windows there, a little apart from them.
std::optional<QPoint> NearestFreeCorner(QRect frame, QRect area, const std::vector<QRect>& taken) {
    // Tries each left with each top. Two taken frames give 3 + 2 * 2 = 7 of both, so 49 corners.
    // Beside a frame that covers x = 100 to 299, a window 50 wide may start at 304 or at 46, four
    // pixels clear either way.
    constexpr int kGap = 4;
    std::vector<int> lefts{frame.x(), area.left(), area.right() + 1 - frame.width()};
    std::vector<int> tops{frame.y(), area.top(), area.bottom() + 1 - frame.height()};
    for (const QRect& other : taken) {
        lefts.insert(lefts.end(), {other.right() + 1 + kGap, other.left() - kGap - frame.width()});
        tops.insert(tops.end(), {other.bottom() + 1 + kGap, other.top() - kGap - frame.height()});
    }
    std::optional<QPoint> nearest;
    const auto distance = [&](QPoint corner) { return (corner - frame.topLeft()).manhattanLength(); };
    for (const int left : lefts) {
        for (const int top : tops) {
            const QPoint corner(left, top);
            if (IsFree({corner, frame.size()}, area, taken) &&
                (!nearest || distance(corner) < distance(*nearest)))
                nearest = corner;
        }
    }
    return nearest;
}

// Leaves the window alone if `frame` is free, so it must already stand there. Then it tries the
// fallback, and last a search for a free corner.
void MoveToFreePlace(WindowState& window, QRect frame, const std::vector<QRect>& taken) {
    const QRect area = ToolArea();
    if (IsFree(frame, area, taken))
        return;
    if (window.fallback) {
        PlaceWindow(window, *window.fallback);
        // Read back, because PlaceWindow may have shifted or resized the fallback.
        frame = FrameOf(window);
        if (IsFree(frame, area, taken))
            return;
    }
    // One that may be resized is made smaller, down to the least that it needs, before it covers another.
    const QSize least = LeastInnerSize(window, UsualMargins(window.kind)).grownBy(UsualMargins(window.kind));
    const bool resizable = window.kind != WindowKind::FIXED_TOOL;
    // Each round takes a tenth off: 400 x 300, 360 x 270, 324 x 243. A side that reaches its least
    // stays there while the other shrinks on. If no size fits, the window stays where it is and
    // overlaps.
    for (QSize size = frame.size();;) {
        if (const std::optional<QPoint> corner = NearestFreeCorner({frame.topLeft(), size}, area, taken))
            return PlaceWindow(window, {*corner, size});
        const QSize smaller = (size * 0.9).expandedTo(least);
        if (!resizable || smaller == size)
            return;
        size = smaller;
    }
}

// `pending` holds the frames of the windows that this one makes room for, which may not be shown yet.
void PlaceApart(WindowState& window, QRect frame, std::vector<QRect> pending) {
    std::vector<QRect> taken = FramesBeside(window, window.hold);
    taken.insert(taken.end(), pending.begin(), pending.end());
    MoveToFreePlace(window, frame, taken);
    const QRect placed = FrameOf(window);
    // The window may not be visible yet, so FramesBeside would miss it; `pending` tells the
    // windows that give way about it.
    pending.push_back(placed);
    for (WindowState* other : AllWindows()) {
        // Only a strictly weaker hold gives way, so the recursion goes down the holds and must
        // end. Windows of equal hold are avoided, not pushed.
        if (other != &window && other->kind != WindowKind::MAIN && other->hold < window.hold &&
            other->isVisible() && FrameOf(*other).intersects(placed))
            PlaceApart(*other, FrameOf(*other), pending);
    }
}

}  // namespace

void PlaceWindowApart(WindowState& window, QRect frame) {
    PlaceApart(window, frame, {});
}

Size DesktopSize() {
    return FromQt(QGuiApplication::primaryScreen()->size());
}

Rect WorkArea() {
    return FromQt(QGuiApplication::primaryScreen()->availableGeometry());
}

QMargins UsualMargins(WindowKind kind) {
    const auto known = knownMargins.find(kind);
    // Until the main kind is known too, this stores and returns margins of zero, which
    // AdoptRealFrame later replaces.
    return known != knownMargins.end() ? known->second : knownMargins[WindowKind::MAIN];
}

QRect ScreenRectOf(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint()), widget.size()};
}

// Before the real frame is adopted, the frame that was asked for is the best answer. After that, a
// hidden window is measured with the margins last seen for its kind.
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

    // A plain placing ends the centring, so CenterWindow has to set the size again after its call.
    window.centeredSize.reset();
    window.placedFrame = frame;
    window.normalFrame = window.settledNormalFrame = frame;
    if (window.isMaximized())
        window.setWindowState(Qt::WindowNoState);
    // The size limits are set before the geometry, since Qt holds setGeometry to the limits in
    // force.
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
    // Keeps the size asked for, not the enlarged one, so that centring again with other margins
    // starts from the same request.
    window.centeredSize = innerSize;
}

void AdoptRealFrame(WindowState& window) {
    const QMargins real = window.windowHandle()->frameMargins();
    const bool misplaced = window.geometry() + real != window.placedFrame;
    window.framed = true;
    if (window.isMaximized())
        return;
    // Stored before the placing below, which reads it. Say zero margins were assumed for a 400 x
    // 300 frame at (100, 100), and the real ones are 4 at the sides and bottom and 24 on top. The
    // window is then placed again with its inside at (104, 124), 392 x 272.
    knownMargins[window.kind] = real;
    if (misplaced && window.centeredSize)
        CenterWindow(window, *window.centeredSize);
    else if (misplaced)
        PlaceWindow(window, window.placedFrame);
}

}  // namespace qz::ui
