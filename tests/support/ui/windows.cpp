/*
 * Works the program's windows and menus as a user does, by clicks and requests to the window
 * manager, and reads back their titles, frames, captions and pixels. Most functions take a Where,
 * turn it into one window with FindWindow and go on only if they got it, as the failure has then
 * been noted already. ClickAlong walks a menu path by really opening each menu, while MenuCaptions
 * and EnabledMenuItems read the same menus without a click. Settle comes before geometry is read
 * and after a change is asked for.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

#include "platform/ui/area_private.h"
#include "support/ui/lookup.h"

namespace qz::ui::driver {
namespace {

// Compares captions as they are shown, with the blanks around the wanted one trimmed. Two items
// with the same caption fail the test just as none does, so a click never depends on which of them
// comes first.
QAction* FindMenuItem(const QWidget& menu, std::string_view caption) {
    QList<QAction*> items = menu.actions();
    items.removeIf(
        [&](const QAction* item) { return ShownCaption(item->text()) != ToQt(caption).trimmed(); });
    if (items.size() == 1)
        return items.front();
    ADD_FAILURE() << items.size() << " menu items fit " << caption;
    return nullptr;
}

// Gives the menu that the click opened, if any.
QMenu* ClickMenuItem(QWidget& menu, std::string_view caption) {
    QAction* item = FindMenuItem(menu, caption);
    if (!item)
        return nullptr;
    // QMenuBar and QMenu each have an actionGeometry of their own, which QWidget lacks. The cast
    // to QMenu is unchecked, so callers may pass nothing but these two kinds.
    const auto* bar = qobject_cast<QMenuBar*>(&menu);
    const QRect place = bar ? bar->actionGeometry(item) : static_cast<QMenu&>(menu).actionGeometry(item);
    if (!item->isEnabled() || !menu.rect().contains(place.center())) {
        ADD_FAILURE() << "the menu item " << caption << " is disabled or out of sight";
        return nullptr;
    }
    // Read before the click, since the command that the click starts may delete the item.
    QMenu* submenu = item->menu();
    SendClick(menu, place.center());
    if (submenu) {
        EXPECT_TRUE(WaitUntil([&] { return submenu->isVisible(); })) << caption << " does not open";
    }
    Settle();
    return submenu;
}

// Gives the menu that the last click opened, if any.
QWidget* ClickAlong(const std::vector<std::string>& path, const Where& where) {
    WindowState* window = FindWindow(where);
    if (!window || !MakeActive(*window))
        return nullptr;
    // With the path {"File", "Open"}, the click in the bar gives the File menu and the click in
    // that gives null, as Open holds no menu. An empty path gives the bar itself. If the walk
    // breaks off early, each caption that is left fails the test too.
    QWidget* menu = window->menuBar;
    for (const std::string& caption : path) {
        EXPECT_TRUE(menu) << "there is no menu to hold " << caption;
        menu = menu ? ClickMenuItem(*menu, caption) : nullptr;
    }
    return menu;
}

void SetMainWindowMinimized(bool minimized) {
    WindowState* window = FindWindow({});
    if (!window)
        return;
    // The two requests carry different things in their argument: WM_CHANGE_STATE the state that is
    // wanted, _NET_ACTIVE_WINDOW the kind of sender.
    constexpr uint32_t kIconicState = 3;
    constexpr uint32_t kFromTaskBar = 2;
    if (minimized)
        AskWindowManager(window->winId(), "WM_CHANGE_STATE", kIconicState);
    else
        AskWindowManager(window->winId(), "_NET_ACTIVE_WINDOW", kFromTaskBar);
    // The window manager answers in its own time, so the window's exposure is taken as the sign
    // that it has acted: gone after minimizing, back after restoring.
    EXPECT_TRUE(WaitUntil([&] { return window->windowHandle()->isExposed() != minimized; }));
    Settle();
}

// The main window counts as having a close box whatever its flags say; the other kinds need the
// hint.
bool HasCloseBox(const WindowState& window) {
    return window.kind == WindowKind::MAIN || window.windowFlags().testFlag(Qt::WindowCloseButtonHint);
}

// Walks the menus depth first. `path` holds the captions down to the current menu and is the same
// on return as on entry; only items without a submenu are added to `found`.
void CollectMenuItems(const QWidget& menu, std::vector<std::string>& path,
                      std::vector<std::vector<std::string>>& found) {
    const QList<QAction*> items = menu.actions();
    for (const QAction* item : items) {
        const QString caption = ShownCaption(item->text());
        // Hidden and disabled items count as namesakes here because FindMenuItem counts them as
        // well. So a path that is listed is one that FindMenuItem can follow.
        const bool unique = std::ranges::count_if(items, [&](const QAction* other) {
                                return ShownCaption(other->text()) == caption;
                            }) == 1;
        // Skipping a disabled item also leaves out everything in its submenu.
        if (item->isSeparator() || !item->isVisible() || !item->isEnabled() || !unique)
            continue;
        path.push_back(caption.toStdString());
        if (item->menu())
            CollectMenuItems(*item->menu(), path, found);
        else
            found.push_back(path);
        path.pop_back();
    }
}

// Lists hidden and disabled items too; only separators are dropped.
std::vector<std::string> CaptionsOf(const QWidget& menu) {
    std::vector<std::string> captions;
    for (const QAction* item : menu.actions()) {
        if (!item->isSeparator())
            captions.push_back(ShownCaption(item->text()).toStdString());
    }
    return captions;
}

}  // namespace

bool MakeActive(QWidget& window) {
    Settle();
    if (QApplication::activeWindow() == &window)
        return true;
    // The window may be destroyed while the events run, and the QPointer then turns null.
    const QPointer<QWidget> alive = &window;
    // A destroyed window ends the wait at once, and keeps the loop below from touching it again.
    // The line after the loop turns that outcome into a failure.
    const auto isActive = [&] { return !alive || QApplication::activeWindow() == alive; };
    window.activateWindow();
    // A program's request may be turned down in favour of the window that the desktop takes the user to be
    // busy in; a click of the user's is not. So the driver asks as the user does, and asks again while the
    // desktop has not done it.
    constexpr uint32_t kFromTheUser = 2;
    constexpr auto kAskAgain = std::chrono::seconds(2);
    constexpr int kAsks = 15;
    // One wait follows activateWindow and up to 14 follow the requests below, so a desktop that
    // never complies costs about 30 seconds.
    bool done = WaitUntil(isActive, kAskAgain);
    for (int ask = 1; !done && ask < kAsks; ++ask) {
        AskWindowManager(window.winId(), "_NET_ACTIVE_WINDOW", kFromTheUser);
        done = WaitUntil(isActive, kAskAgain);
    }
    done = done && alive;
    EXPECT_TRUE(done) << "the window does not become active";
    return done;
}

std::vector<WindowInfo> VisibleWindows() {
    Settle();
    std::vector<WindowInfo> windows;
    for (const WindowState* window : WindowsMatching({}))
        windows.push_back({Title(*window->owner), FromQt(window->windowHandle()->frameGeometry()),
                           window->owner, window->area ? FromQt(window->area->size()) : Size{},
                           HasCloseBox(*window)});
    return windows;
}

ToolkitObjects CountToolkitObjects() {
    return {static_cast<int>(QApplication::topLevelWidgets().size()),
            static_cast<int>(QApplication::allWidgets().size()),
            static_cast<int>(QGuiApplication::allWindows().size())};
}

// Asks WindowsMatching and not FindWindow, so that finding no window is an answer and not a
// failure. Several matches count as open too.
bool IsOpen(const Where& where) {
    return !WindowsMatching(where).empty();
}

std::string Title(const Where& where) {
    const WindowState* window = FindWindow(where);
    return window ? window->windowHandle()->title().toStdString() : "";
}

Rect Frame(const Where& where) {
    Settle();
    const WindowState* window = FindWindow(where);
    return window ? FromQt(window->windowHandle()->frameGeometry()) : Rect{};
}

Rect MenuBarRect(const Where& where) {
    Settle();
    const WindowState* window = FindWindow(where);
    return window ? FromQt(ScreenRectOf(*window->menuBar)) : Rect{};
}

void Activate(const Where& where) {
    if (WindowState* window = FindWindow(where))
        MakeActive(*window);
}

void Close(const Where& where) {
    if (WindowState* window = FindWindow(where)) {
        EXPECT_TRUE(HasCloseBox(*window)) << "the window has no close box";
        QCloseEvent request;
        // Goes to the QWindow, where the desktop's own close request arrives, so the program can
        // react or refuse as it would for a user. The window may be gone afterwards and isn't used
        // again.
        QApplication::sendEvent(window->windowHandle(), &request);
        Settle();
    }
}

void Move(Point corner, const Where& where) {
    Settle();
    if (WindowState* window = FindWindow(where)) {
        // `corner` is meant for the frame, but setGeometry places the inside, so the inside is
        // shifted by as much as the frame has to move. With the frame at (100, 100), the inside at
        // (105, 130) and a corner of (300, 200), the inside goes to (305, 230).
        window->setGeometry(window->geometry().translated(ToQt(corner) - FrameOf(*window).topLeft()));
        Settle();
    }
}

void Resize(Size frameSize, const Where& where) {
    Settle();
    if (WindowState* window = FindWindow(where)) {
        EXPECT_NE(window->kind, WindowKind::FIXED_TOOL) << "the window can't be resized";
        // A maximized window has to become a normal one first, and the margins are read only after
        // that has settled.
        window->setWindowState(Qt::WindowNoState);
        Settle();
        // resize sets the size without the frame: 800 x 600 with margins of 5 at the sides and
        // bottom and 30 at the top becomes 790 x 565.
        window->resize(ToQt(frameSize).shrunkBy(window->windowHandle()->frameMargins()));
        Settle();
    }
}

void Minimize() {
    SetMainWindowMinimized(true);
}

void Restore() {
    SetMainWindowMinimized(false);
}

void ChooseMenu(const std::vector<std::string>& path, const Where& where) {
    EXPECT_FALSE(ClickAlong(path, where)) << "the path ends at a menu";
    // Closes whatever is still open, such as the menus of a walk that failed halfway, so that the
    // next step starts without a popup.
    while (QWidget* open = QApplication::activePopupWidget())
        open->close();
}

void OpenMenu(const std::vector<std::string>& path, const Where& where) {
    const QWidget* menu = ClickAlong(path, where);
    // An empty path fails here, since the menu bar that it gives is no popup. On success the menu
    // stays open for OpenMenuCaptions to read.
    EXPECT_TRUE(menu && menu == QApplication::activePopupWidget()) << "the path does not end at an open menu";
}

std::vector<std::string> OpenMenuCaptions() {
    Settle();
    const QWidget* menu = QApplication::activePopupWidget();
    return menu ? CaptionsOf(*menu) : std::vector<std::string>();
}

std::vector<std::string> MenuCaptions(const std::vector<std::string>& path, const Where& where) {
    const WindowState* window = FindWindow(where);
    const QWidget* menu = window ? window->menuBar : nullptr;
    for (const std::string& caption : path) {
        const QAction* item = menu ? FindMenuItem(*menu, caption) : nullptr;
        // An item without a submenu gives an empty list and no failure, unlike a caption that
        // isn't found. An empty path lists the menu bar.
        menu = item ? item->menu() : nullptr;
    }
    return menu ? CaptionsOf(*menu) : std::vector<std::string>();
}

std::vector<std::vector<std::string>> EnabledMenuItems(const Where& where) {
    const WindowState* window = FindWindow(where);
    std::vector<std::vector<std::string>> found;
    std::vector<std::string> path;
    if (window && window->menuBar)
        CollectMenuItems(*window->menuBar, path, found);
    return found;
}

Image ScreenPixels(const Where& where) {
    Settle();
    const WindowState* window = FindWindow(where);
    if (!window || !window->area) {
        ADD_FAILURE() << "there is no drawing area";
        return {};
    }
    const QRect area = ScreenRectOf(*window->area);
    // Window 0 stands for the whole desktop, so anything that covers the drawing area is in the
    // picture as well.
    return FromQt(window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage());
}

}  // namespace qz::ui::driver
