#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "base/geometry.h"
#include "platform/surface.h"
#include "platform/ui/id.h"
#include "platform/ui/input.h"
#include "platform/ui/menu.h"

namespace qz::ui {

struct WindowState;

// How firmly a tool window holds its place among the others.
enum class Hold {
    LOOSELY,  // It takes whatever room the others leave.
    AS_KEPT,  // Where the user left it, before all that hold loosely.
    FIXED,    // Before all others.
};

// A top-level window. It starts hidden, and may be destroyed at any time, from inside its own handlers too;
// none of them is called after that. All windows must be gone before the Application is.
class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetTitle(std::string_view title);
    void SetMenu(const Menu& menu);

    // Asks for this outer frame. The window grows where its controls would be cut off (so a size of 0 gives
    // the least), and stays inside the work area and off the main window's menu bar.
    void Place(Rect frame);
    // The same, for a tool window, apart from the others. Where the frame would leave the main view's drawing
    // area or cover a shown tool window that holds its place as firmly or more, the window takes `fallback`,
    // if it has one and that is free, or else the free place nearest to the frame; where there is none it
    // stays. Those that hold their place less firmly and lie in the way step aside in the same way, and so
    // does this window later for one that holds its place more firmly.
    void PlaceApart(Rect frame, Hold hold, std::optional<Rect> fallback = {});
    // Where it covers another window now, it moves as PlaceApart would, with what that was last given.
    void KeepApart();
    // The outer frame as it really is. It is known straight after Place, before the window is shown.
    Rect Frame() const;

    void Show();  // Leaves the active window as it is.
    void Hide();
    bool IsVisible() const;
    void Activate();  // Takes effect when the desktop has answered.
    bool IsActive() const;

    // For the platform layer and its test driver.
    WindowState& State() const { return *state_; }

protected:
    explicit Window(std::unique_ptr<WindowState> state);
    ~Window();

private:
    std::unique_ptr<WindowState> state_;
};

// Any handler may be left out.
struct ViewHandlers {
    std::function<void(Id)> command;
    std::function<void()> placed;  // Moved, resized, maximised or restored.
    // For the main window, after that: once the user has let go and the desktop has reported both the new
    // size and the new state.
    std::function<void()> settled;
    std::function<void()> activated;
    std::function<void()> close;  // The user asks for it; the window stays until its owner destroys it.
    AreaHandlers area;
};

// A window that is a menu bar above an area for the device to present into.
class DrawingWindow : public Window {
public:
    Surface& DrawingSurface() const;  // It can be drawn into from the first `exposed` on.
    Size ClientSize() const;
    Rect ClientRectOnScreen() const;

protected:
    using Window::Window;
    ~DrawingWindow() = default;
};

// There is one at most, and every other window floats above it. It starts centred, with a drawing area of
// 640 x 480. Show and Maximize return when the desktop has done it, so that the sizes can be relied on.
class MainWindow final : public DrawingWindow {
public:
    MainWindow(std::string_view title, ViewHandlers handlers);

    void Maximize();
    bool IsMaximized() const;
    Rect NormalFrame() const;  // The outer frame that it has when it is not maximised.
};

class ViewWindow final : public DrawingWindow {
public:
    ViewWindow(std::string_view title, const Menu& menu, ViewHandlers handlers);
};

// Null when it is none of ours.
const Window* ActiveWindow();

}  // namespace qz::ui
