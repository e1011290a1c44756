#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "platform/surface_private.h"
#include "platform/ui/clock.h"
#include "platform/ui/window.h"

class QMenuBar;

namespace qz::ui {

class Area;

// Marks a stretch in which the program's code runs from inside the toolkit's.
class HandlerScope {
public:
    HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
    ~HandlerScope();
};

// An object that a handler lets go of may still be at work further up the stack. It is kept until
// DeleteRetired runs outside every handler.
void Retire(std::unique_ptr<QObject> object);
void DeleteRetired();

enum class WindowKind { MAIN, RESIZABLE_TOOL, FIXED_TOOL };

struct Control {
    Id id;
    QWidget* widget = nullptr;
};

// The toolkit's side of a Window.
struct WindowState : QWidget {
    WindowState(WindowKind windowKind, bool closeBox, ViewHandlers windowHandlers);

    template <typename Handler, typename... Arguments>
    void Call(const Handler& handler, const Arguments&... arguments) {
        const HandlerScope scope;
        if (owner && handler)
            handler(arguments...);
    }

    void SendCommand(Id id);
    void RefreshNow();
    void Settle();
    void OpenFirstMenu();
    // Chooses the first item of the bar and leaves its menu shut, so that the keys move along the bar.
    void ChooseFirstMenu();

    Window* owner = nullptr;  // Null once the Window is gone.
    const WindowKind kind;
    ViewHandlers handlers;

    QMenuBar* menuBar = nullptr;
    // Whether the bar's chosen item was chosen from the keyboard. The pointer chooses the item that it rests
    // on too, and the keys are then the view's. The toolkit's own mark of a pointer on the bar can't tell: it
    // may stay set after the pointer has gone, once a menu has been used with the mouse.
    bool barChosenByKeys = false;
    std::vector<std::unique_ptr<QObject>> menuParts;
    Area* area = nullptr;
    Surface surface;
    std::vector<Control> controls;  // In the template's order.

    QRect placedFrame;                  // What Place made of the last request.
    std::optional<QSize> centeredSize;  // The inner size, while it stands where CenterWindow put it.
    QRect normalFrame;
    QRect settledNormalFrame;
    QTimer settling;
    bool framed = false;  // Whether the desktop has shown it, and so has told the widths of its frame.
    // Of PlaceApart.
    Hold hold = Hold::FIXED;
    std::optional<QRect> fallback;

    std::function<void()> refresh;
    std::function<void()> scrolled;
    Duration createdAt = Now();
    std::optional<Duration> refreshDue;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A lone Alt, pressed and let go with no other key or click between, gives the bar the keys with its first
// item chosen and its menu shut, and so does Esc in one of its menus, with that menu's item chosen. The
// arrows, Return and Esc then work on the bar, and a click elsewhere leaves it. The toolkit's own way of
// doing so would take the focus from the view. For the application.
class MenuKeysFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool alone_ = false;
};

// Oldest first. A copy, as handlers may open and close windows while it is walked.
std::vector<WindowState*> AllWindows();
WindowState* MainWindowState();

// The widths of the frame round such a window when it is not maximised, as far as they are known.
QMargins UsualMargins(WindowKind kind);
QRect FrameOf(const WindowState& window);
QRect ScreenRectOf(const QWidget& widget);
void PlaceWindow(WindowState& window, QRect frame);
void PlaceWindowApart(WindowState& window, QRect frame);
void CenterWindow(WindowState& window, QSize innerSize);
// Until a window is shown, the widths of its frame are a guess from other windows. This puts that right.
void AdoptRealFrame(WindowState& window);

// Delivers all but the user's input until the desktop has done all that was asked of it so far and has come
// to rest, however busy the machine, and then until the condition holds, for a moment more.
void AwaitDesktop(const std::function<bool()>& condition);
bool IsAwaitingDesktop();

}  // namespace qz::ui
