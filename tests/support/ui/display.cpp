#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "platform/ui/application.h"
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

// The window that a window manager names on the root lasts as long as the window manager, but the name stays.
bool HasWindowManager() {
    const auto cookie = xcb_get_property(Connection(), false, Root(), Atom("_NET_SUPPORTING_WM_CHECK"),
                                         XCB_ATOM_WINDOW, 0, 1);
    const auto property = Owned(xcb_get_property_reply(Connection(), cookie, nullptr));
    if (!property || xcb_get_property_value_length(property.get()) < static_cast<int>(sizeof(xcb_window_t)))
        return false;
    const xcb_window_t check = *static_cast<const xcb_window_t*>(xcb_get_property_value(property.get()));
    // Asked with a place for the error, which would otherwise arrive as an event.
    xcb_generic_error_t* error = nullptr;
    const auto geometry =
        Owned(xcb_get_geometry_reply(Connection(), xcb_get_geometry(Connection(), check), &error));
    std::free(error);
    return geometry != nullptr;
}

// A question to the window manager about a window that is never shown. Requests are served in order, so with
// the answer, everything that the program asked for earlier has been done and its events have arrived.
class RoundTrip : public QAbstractNativeEventFilter {
public:
    RoundTrip() {
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(Connection(), XCB_COPY_FROM_PARENT, probe_, Root(), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        qApp->installNativeEventFilter(this);
    }

    ~RoundTrip() override { xcb_destroy_window(Connection(), probe_); }

    // Whether nothing else happened in the meantime.
    bool WasQuiet() {
        answered_ = false;
        quiet_ = true;
        if (HasWindowManager()) {
            AskWindowManager(probe_, "_NET_REQUEST_FRAME_EXTENTS", 0);
        } else {
            xcb_change_property(Connection(), XCB_PROP_MODE_REPLACE, probe_, XCB_ATOM_WM_NAME,
                                XCB_ATOM_STRING, 8, 0, "");
        }
        xcb_flush(Connection());
        return WaitUntil([&] { return answered_; }) && quiet_;
    }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const auto& event = *static_cast<xcb_property_notify_event_t*>(message);
        if (event.response_type == XCB_PROPERTY_NOTIFY && event.window == probe_)
            answered_ = true;
        else if (event.response_type != XCB_PROPERTY_NOTIFY)
            quiet_ = false;
        return false;
    }

private:
    xcb_window_t probe_ = xcb_generate_id(Connection());
    bool answered_ = false;
    bool quiet_ = true;
};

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
    RoundTrip roundTrip;
    const auto isUp = [](const WindowState* window) { return window->framed || IsPaused(); };
    EXPECT_TRUE(WaitUntil([&] {
        return roundTrip.WasQuiet() && std::ranges::all_of(WindowsMatching({}), isUp);
    })) << (HasWindowManager() ? "the desktop does not come to rest" : "the window manager has stopped");
}

}  // namespace qz::ui::driver
