#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "platform/ui/clock.h"
#include "platform/ui/input.h"

namespace qz::ui {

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

// It sees the keys that are released in any window, before the window does, but none that are meant for a
// menu or a modal box.
void SetKeyReleaseHook(std::function<void(Key)> hook);

}  // namespace qz::ui
