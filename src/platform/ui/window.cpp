#include "platform/ui/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "platform/ui/area_private.h"
#include "platform/ui/convert_private.h"
#include "platform/ui/server_state_private.h"
#include "platform/ui/window_private.h"

namespace qz::ui {
namespace {

struct Registry {
    std::vector<WindowState*> windows;
    std::vector<std::unique_ptr<QObject>> retired;
    int runningHandlers = 0;
};

Registry registry;

constexpr std::chrono::milliseconds kSettlingTime{200};

Qt::WindowFlags FlagsOf(WindowKind kind, bool closeBox) {
    if (kind == WindowKind::MAIN)
        return Qt::Window;
    const Qt::WindowFlags tool = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    return closeBox ? tool | Qt::WindowCloseButtonHint : tool;
}

void AddMenuItems(WindowState& window, QWidget& parent, const Menu& items) {
    for (const MenuItem& item : items) {
        QAction* action = nullptr;
        if (item.items.empty()) {
            auto command = std::make_unique<QAction>();
            action = command.get();
            action->setSeparator(item.caption.empty());
            QObject::connect(action, &QAction::triggered, &window,
                             [&window, id = item.id] { window.SendCommand(id); });
            window.menuParts.push_back(std::move(command));
        } else {
            auto submenu = std::make_unique<QMenu>();
            action = submenu->menuAction();
            AddMenuItems(window, *submenu, item.items);
            window.menuParts.push_back(std::move(submenu));
        }
        action->setText(LiteralCaption(item.caption));
        action->setEnabled(item.enabled);
        parent.addAction(action);
    }
}

}  // namespace

HandlerScope::HandlerScope() {
    ++registry.runningHandlers;
}

HandlerScope::~HandlerScope() {
    --registry.runningHandlers;
}

void Retire(std::unique_ptr<QObject> object) {
    registry.retired.push_back(std::move(object));
}

void DeleteRetired() {
    if (registry.runningHandlers == 0)
        std::exchange(registry.retired, {});
}

std::vector<WindowState*> AllWindows() {
    return registry.windows;
}

WindowState* MainWindowState() {
    const auto found = std::ranges::find(registry.windows, WindowKind::MAIN, &WindowState::kind);
    return found != registry.windows.end() ? *found : nullptr;
}

WindowState::WindowState(WindowKind windowKind, bool closeBox, ViewHandlers windowHandlers)
    : QWidget(nullptr, FlagsOf(windowKind, closeBox)),
      kind(windowKind),
      handlers(std::move(windowHandlers)),
      menuBar(new QMenuBar(this)) {
    setAttribute(Qt::WA_ShowWithoutActivating, kind != WindowKind::MAIN);

    // The bar keeps its height when it is empty, so that swapping menus never resizes the drawing area.
    menuBar->addAction("M");
    menuBar->setFixedHeight(menuBar->sizeHint().height());
    menuBar->clear();
    menuBar->setVisible(kind == WindowKind::MAIN);
    menuBar->installEventFilter(this);

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetNoConstraint);
    column->setMenuBar(menuBar);
    connect(&settling, &QTimer::timeout, this, &WindowState::Settle);

    // As on the desktops whose programs open their first menu with F10.
    auto* firstMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(firstMenu, &QShortcut::activated, this, &WindowState::OpenFirstMenu);
}

namespace {

bool IsChoosable(const QAction* action) {
    return action->isEnabled() && action->isVisible() && !action->isSeparator();
}

// A menu opens with its first item chosen, so that Return takes it.
void OpenBarItem(WindowState& window, QAction* item) {
    window.menuBar->setActiveAction(item);
    if (QMenu* menu = item->menu()) {
        const QList<QAction*> items = menu->actions();
        if (const auto first = std::ranges::find_if(items, IsChoosable); first != items.end())
            menu->setActiveAction(*first);
    }
    window.barChosenByKeys = true;
}

// Leaves nothing of the bar chosen, and the bar no longer opening a menu where the pointer rests: the bar's
// own Esc does both.
void ClearBar(WindowState& window) {
    window.barChosenByKeys = false;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window.menuBar, &escape);
}

// Marks an item of the bar as chosen without opening its menu, as a pointer resting on it would: the bar has
// no other way to show a choice while its menus are shut.
void ChooseBarItem(WindowState& window, QAction* item) {
    QMenuBar& bar = *window.menuBar;
    ClearBar(window);
    const QPointF at = bar.actionGeometry(item).center();
    QMouseEvent resting(QEvent::MouseMove, at, bar.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&bar, &resting);
    window.barChosenByKeys = true;
}

// The bar gives itself no keys while its menus are shut. With an item chosen there, by a lone Alt or by the
// arrows, the arrows move along the bar, Return and Down open the chosen menu or run the chosen command, and
// Esc or any other key leaves the bar. True when the key was for it.
bool TakeKeyForChosenBarItem(WindowState& window, const QKeyEvent& key) {
    QMenuBar& bar = *window.menuBar;
    QAction* chosen = bar.activeAction();
    if (!chosen || !window.barChosenByKeys || QApplication::activePopupWidget())
        return false;
    ClearBar(window);
    const QList<QAction*> items = bar.actions();
    const qsizetype at = items.indexOf(chosen);
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Round the bar, and back to the chosen item itself when nothing else can be chosen.
        for (qsizetype step = 1; step <= items.size(); ++step) {
            const qsizetype next =
                (at + (key.key() == Qt::Key_Right ? step : items.size() - step)) % items.size();
            if (IsChoosable(items[next])) {
                ChooseBarItem(window, items[next]);
                break;
            }
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (chosen->menu())
            OpenBarItem(window, chosen);
        else
            chosen->trigger();
        return true;
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

// Esc in a menu of the bar shuts it and leaves its item chosen, so that the keys stay on the bar: a second
// Esc leaves the bar, and only a third reaches the window, as on the desktop's own menu bars. The toolkit
// would leave the bar at once. Esc in a submenu shuts that alone, as the toolkit does. True when it was
// taken.
bool TakeEscapeInBarMenu(QKeyEvent& key) {
    QWidget* menu = QApplication::activePopupWidget();
    if (!menu || key.key() != Qt::Key_Escape)
        return false;
    for (WindowState* window : AllWindows()) {
        QAction* item = window->menuBar->activeAction();
        if (item && item->menu() == menu) {
            QApplication::sendEvent(menu, &key);
            if (!menu->isVisible())
                ChooseBarItem(*window, item);
            return true;
        }
    }
    return false;
}

WindowState* WindowOf(const QObject* watched) {
    const auto windows = AllWindows();
    const auto found = std::ranges::find(windows, watched, &WindowState::windowHandle);
    return found != windows.end() ? *found : nullptr;
}

// Left and Right in an open menu move its bar along, and onto a command of the bar's own, which then stays
// chosen with no menu open: a choice of the keys, though the mouse may have opened the menu.
void LetKeysChooseOnBarOfOpenMenu() {
    for (WindowState* window : AllWindows()) {
        const QAction* chosen = window->menuBar->activeAction();
        if (chosen && chosen->menu() && chosen->menu()->isVisible())
            window->barChosenByKeys = true;
    }
}

// A press anywhere but on the bar leaves a bar that has the keys, as the toolkit's own leaves when it loses
// them.
void LeaveBarsOnPressElsewhere(const QObject* watched, const QMouseEvent& press) {
    if (QApplication::activePopupWidget())
        return;
    for (WindowState* window : AllWindows()) {
        const QMenuBar& bar = *window->menuBar;
        const bool onBar = watched == window->windowHandle() &&
                           bar.rect().contains(bar.mapFromGlobal(press.globalPosition().toPoint()));
        if (window->barChosenByKeys && !onBar)
            ClearBar(*window);
    }
}

}  // namespace

void WindowState::OpenFirstMenu() {
    const QList<QAction*> items = menuBar->actions();
    if (menuBar->isVisible() && !items.empty())
        OpenBarItem(*this, items.first());
}

void WindowState::ChooseFirstMenu() {
    const QList<QAction*> items = menuBar->actions();
    if (menuBar->isVisible() && !items.empty())
        ChooseBarItem(*this, items.first());
}

bool MenuKeysFilter::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWindowType())
        return false;
    auto* key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease
                    ? static_cast<QKeyEvent*>(event)
                    : nullptr;
    WindowState* window = key ? WindowOf(watched) : nullptr;
    if (event->type() == QEvent::KeyPress && QApplication::activePopupWidget())
        LetKeysChooseOnBarOfOpenMenu();
    if (key && key->key() == Qt::Key_Alt) {
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
            alone_ = true;
        else if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat() &&
                 std::exchange(alone_, false) && window)
            window->ChooseFirstMenu();
        return false;
    }
    if (key || event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusOut)
        alone_ = false;
    if (event->type() == QEvent::MouseButtonPress)
        LeaveBarsOnPressElsewhere(watched, static_cast<const QMouseEvent&>(*event));
    if (!key || event->type() != QEvent::KeyPress)
        return false;
    return TakeEscapeInBarMenu(*key) || (window && TakeKeyForChosenBarItem(*window, *key));
}

void WindowState::SendCommand(Id id) {
    if (id != kNoId)
        Call(handlers.command, id);
}

void WindowState::RefreshNow() {
    refreshDue.reset();
    Call(refresh);
}

void WindowState::Settle() {
    // What the program itself is waiting for the desktop to do is not the user's doing, and is not done yet.
    if (IsButtonDownAtServer() || IsAwaitingDesktop())
        return;
    settling.stop();
    // A maximised size that was reported ahead of its state has been taken for the normal one.
    if (isMaximized() || isMinimized())
        normalFrame = settledNormalFrame;
    settledNormalFrame = normalFrame;
    Call(handlers.settled);
}

bool WindowState::event(QEvent* event) {
    if (event->type() == QEvent::Close) {
        event->ignore();
        Call(handlers.close);
        return true;
    }
    const bool result = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        if (!isMaximized() && !isMinimized())
            normalFrame = geometry() + UsualMargins(kind);
        if (kind == WindowKind::MAIN)
            settling.start(kSettlingTime);
        Call(handlers.placed);
        break;
    case QEvent::WindowActivate:
        Call(handlers.activated);
        break;
    default:
        break;
    }
    return result;
}

bool WindowState::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menuBar) {
        // The pointer on the bar chooses what it rests on.
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress)
            barChosenByKeys = false;
        return false;
    }
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
        if (watched == surface.window)
            Call(handlers.area.exposed);
        else if (!framed)
            AdoptRealFrame(*this);
    }
    return false;
}

Window::Window(std::unique_ptr<WindowState> state) : state_(std::move(state)) {
    state_->owner = this;
    registry.windows.push_back(state_.get());
}

Window::~Window() {
    state_->owner = nullptr;
    std::erase(registry.windows, state_.get());
    state_->hide();
    Retire(std::move(state_));
}

void Window::SetTitle(std::string_view title) {
    state_->setWindowTitle(LiteralTitle(title));
}

void Window::SetMenu(const Menu& menu) {
    state_->barChosenByKeys = false;
    state_->menuBar->clear();
    for (std::unique_ptr<QObject>& part : std::exchange(state_->menuParts, {}))
        Retire(std::move(part));
    AddMenuItems(*state_, *state_->menuBar, menu);
    state_->menuBar->setVisible(state_->kind == WindowKind::MAIN || !menu.empty());
}

void Window::Place(Rect frame) {
    // A stored rectangle may hold any numbers; these bounds keep their sums from overflowing.
    const auto bounded = [](int number) { return std::clamp(number, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); };
    PlaceWindow(*state_, {bounded(frame.x), bounded(frame.y), bounded(frame.width), bounded(frame.height)});
}

void Window::PlaceApart(Rect frame, Hold hold, std::optional<Rect> fallback) {
    state_->hold = hold;
    state_->fallback = fallback ? std::optional(ToQt(*fallback)) : std::nullopt;
    Place(frame);
    PlaceWindowApart(*state_, FrameOf(*state_));
}

void Window::KeepApart() {
    PlaceWindowApart(*state_, FrameOf(*state_));
}

Rect Window::Frame() const {
    return FromQt(FrameOf(*state_));
}

void Window::Show() {
    WindowState& window = *state_;  // Outlives this object, which any handler may destroy.
    if (window.isVisible())
        return;
    if (window.refreshDue)
        window.RefreshNow();
    if (!window.owner)
        return;

    window.winId();
    window.windowHandle()->installEventFilter(&window);
    const WindowState* main = MainWindowState();
    if (main && main != &window)
        window.windowHandle()->setTransientParent(main->windowHandle());
    window.show();
    if (!window.owner)
        window.hide();
    else if (main == &window)
        AwaitDesktop([&] { return window.framed; });
}

void Window::Hide() {
    state_->hide();
}

bool Window::IsVisible() const {
    return state_->isVisible();
}

void Window::Activate() {
    state_->activateWindow();
}

bool Window::IsActive() const {
    return QApplication::activeWindow() == state_.get();
}

const Window* ActiveWindow() {
    const auto found = std::ranges::find(registry.windows, QApplication::activeWindow());
    return found != registry.windows.end() ? (*found)->owner : nullptr;
}

}  // namespace qz::ui
