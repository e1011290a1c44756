/*
 * Lets a test wait until the desktop has caught up, send requests to its window manager, or freeze
 * that manager for a while. Waiting rests on one loop that delivers events until a condition
 * holds; Settle feeds it a question to the desktop and a look at the visible windows. Requests go
 * over the running application's own connection, while the search for the manager's process opens
 * and closes another.
 */
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "platform/ui/application.h"
#include "platform/ui/server_state_private.h"
#include "support/ui/lookup.h"

namespace qz::ui::driver {
namespace {

constexpr std::chrono::seconds kPatience{30};
constexpr std::chrono::milliseconds kPoll{2};

// Xcb leaves it to the caller to release a reply with free. A null reply does no harm, as
// unique_ptr then skips the deleter.
template <typename Reply>
auto Owned(Reply* reply) {
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, &std::free);
}

xcb_connection_t* Connection() {
    return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t Root() {
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

xcb_atom_t Atom(std::string_view name) {
    const auto cookie = xcb_intern_atom(Connection(), false, name.size(), name.data());
    return Owned(xcb_intern_atom_reply(Connection(), cookie, nullptr))->atom;
}

// With the answer, everything that the program asked for earlier has been done and its events have arrived.
// Whether nothing else happened in the meantime.
bool WasQuiet(DesktopQuestion& question) {
    question.Ask();
    return WaitUntil([&] { return question.Answered(); }) && question.Quiet();
}

// The test display's window manager names its process on the root. Asked over a connection of its own, since
// no program may be running.
pid_t WindowManagerProcess() {
    xcb_connection_t* server = xcb_connect(nullptr, nullptr);
    constexpr std::string_view kName = "_OPENBOX_PID";
    // A name that the server does not know gives atom 0. The property request then fails, its
    // reply is null and the pid comes out as 0, which the caller tests for.
    const auto atom = Owned(
        xcb_intern_atom_reply(server, xcb_intern_atom(server, true, kName.size(), kName.data()), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(server)).data->root;
    const auto property = Owned(xcb_get_property_reply(
        server, xcb_get_property(server, false, root, atom ? atom->atom : 0, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    const bool named =
        property && xcb_get_property_value_length(property.get()) >= static_cast<int>(sizeof(uint32_t));
    const auto pid =
        named ? static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(property.get())))
              : pid_t{0};
    xcb_disconnect(server);
    return pid;
}

}  // namespace

void StallWindowManager(std::chrono::milliseconds stall) {
    // Static, so that the thread outlives this call. Resetting it joins the thread, which sleeps
    // its full time, so a second call blocks until the first stall is over.
    static std::optional<std::jthread> resumer;
    resumer.reset();
    const pid_t pid = WindowManagerProcess();
    ASSERT_GT(pid, 0) << "the display has no window manager";
    kill(pid, SIGSTOP);
    resumer.emplace([pid, stall] {
        std::this_thread::sleep_for(stall);
        kill(pid, SIGCONT);
    });
}

void AskWindowManager(WId window, std::string_view request, uint32_t argument) {
    const xcb_client_message_event_t message{.response_type = XCB_CLIENT_MESSAGE,
                                             .format = 32,
                                             .window = static_cast<xcb_window_t>(window),
                                             .type = Atom(request),
                                             .data = {.data32 = {argument}}};
    // The window manager listens on the root for redirected requests, so the message goes there
    // and names its window inside. Xcb may hold it back until the flush.
    xcb_send_event(Connection(), false, Root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(Connection());
}

bool WaitUntil(const std::function<bool()>& condition) {
    return WaitUntil(condition, kPatience);
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
    const QDeadlineTimer deadline(bound);
    // Events are delivered once before the first look, and the condition is tested before the
    // clock, so even a bound of zero gets one full try.
    ProcessEvents();
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        WaitForEvents(kPoll);
    }
    return true;
}

void Settle() {
    DesktopQuestion question;
    const auto isUp = [](const WindowState* window) { return window->framed || IsPaused(); };
    EXPECT_TRUE(WaitUntil([&] {
        // The windows are looked at only after a quiet answer; otherwise the next round asks
        // again.
        return WasQuiet(question) && std::ranges::all_of(WindowsMatching({}), isUp);
    })) << (HasWindowManager() ? "the desktop does not come to rest" : "the window manager has stopped");
}

}  // namespace qz::ui::driver
