#include <QDeadlineTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "platform/ui/application.h"
#include "platform/ui/server_state_private.h"
#include "support/ui/lookup.h"

namespace qz::ui::driver {
namespace {

constexpr std::chrono::seconds kPatience{30};
constexpr std::chrono::milliseconds kPoll{2};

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

}  // namespace

void AskWindowManager(WId window, std::string_view request, uint32_t argument) {
    const xcb_client_message_event_t message{.response_type = XCB_CLIENT_MESSAGE,
                                             .format = 32,
                                             .window = static_cast<xcb_window_t>(window),
                                             .type = Atom(request),
                                             .data = {.data32 = {argument}}};
    xcb_send_event(Connection(), false, Root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(Connection());
}

bool WaitUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(kPatience);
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
        return WasQuiet(question) && std::ranges::all_of(WindowsMatching({}), isUp);
    })) << (HasWindowManager() ? "the desktop does not come to rest" : "the window manager has stopped");
}

}  // namespace qz::ui::driver
