/*
 * Gives window tests a running application, a maximised main window with a menu, and lists of the
 * commands and input that arrive. Recorder makes the handlers that fill these lists; a derived
 * fixture can hand them to other windows, so that one record covers them all. A test may set
 * onCommand or onMouse to act from within a handler.
 */
#pragma once

#include <cstdlib>
#include <string>

#include <gmock/gmock.h>

#include "platform/ui/application.h"
#include "platform/ui/window.h"
#include "support/matchers.h"
#include "support/ui/driver.h"

namespace qz::ui {

using namespace driver;
using testing::ElementsAre;
using testing::IsEmpty;

// A maximised main window, and a record of what reaches it.
class Desktop : public testing::Test {
protected:
    Desktop() {
        main.SetMenu(menu);
        main.Maximize();
        Activate();
    }

    ViewHandlers Recorder() {
        return {.command =
                    [this](Id id) {
                        // Recorded before the hook runs, so the entry is there even if the hook
                        // destroys the sender.
                        commands.push_back(id);
                        onCommand();
                    },
                .close = [this] { ++closeRequests; },
                .area = {.mouse =
                             [this](const MouseEvent& event) {
                                 mouse.push_back(event);
                                 onMouse(event);
                             },
                         .key = [this](const KeyEvent& event) { keys.push_back(event); },
                         .wheel = [this](int notches) { wheel.push_back(notches); }}};
    }

    // Input from the X server itself, with its own key repeat, grabs and focus.
    static void Xdotool(const std::string& arguments) {
        // Windows must have settled before real input is sent, and the input must have arrived
        // before the test goes on. A failed ASSERT leaves only this function, not the test that
        // called it.
        Settle();
        ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0);
        Settle();
    }

    enum class Command { OPEN, DEEP, FIT };
    const Menu menu{Submenu("ファイル", {{Command::OPEN, "R&D"},
                                         kSeparator,
                                         DisabledItem("印刷"),
                                         Submenu("その他", {{Command::DEEP, "　奥"}})}),
                    {Command::FIT, "フィット(F)"}};

    std::vector<Id> commands;
    std::vector<MouseEvent> mouse;
    std::vector<KeyEvent> keys;
    std::vector<int> wheel;
    int closeRequests = 0;
    // The hooks start out as empty functions, since the handlers call them without a check.
    std::function<void()> onCommand = [] {};
    std::function<void(const MouseEvent&)> onMouse = [](const MouseEvent&) {};

    // The order of these members matters: the application comes before the windows that need it,
    // and `main` is last, so it is destroyed while the records its handlers write to still exist.
    Application application;
    ManualClock clock;
    Boxes boxes;
    MainWindow main{"Main [*]", Recorder()};
};

}  // namespace qz::ui
