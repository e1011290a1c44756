#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "platform/ui/clock.h"
#include "platform/ui/input.h"

namespace qz::ui {

class Window;

// The connection to the desktop. Everything else in this folder but the clock needs one that has started.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // Why it could not start, for the user; nothing when it did.
    std::optional<std::string> Failure() const;

private:
    struct Toolkit;
    std::unique_ptr<Toolkit> toolkit_;
};

Size DesktopSize();
Rect WorkArea();  // The desktop without its panels.

// Delivers the events that are waiting and the dialog refreshes that are due. Never waits.
void ProcessEvents();

// Sleeps until something happens, a dialog refresh is due or the limit (in real time) is over, then does as
// ProcessEvents.
void WaitForEvents(std::optional<Duration> limit = std::nullopt);

// While the main window is minimised, or a menu or a modal box is open.
bool IsPaused();

// These see input in every window, before the window does, but none that is meant for a menu or a modal box.
struct InputHooks {
    std::function<void(Key)> keyReleased;
    std::function<void(int notches, const Window& underPointer)> wheel;
};

void SetInputHooks(InputHooks hooks);

}  // namespace qz::ui
