#include <QGuiApplication>
#include <algorithm>
#include <bitset>
#include <climits>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

#include <xcb/xcb.h>

#include "platform/ui/server_state_private.h"

namespace qz::ui {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* Connection() {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t* server) {
    return xcb_setup_roots_iterator(xcb_get_setup(server)).data->root;
}

xcb_atom_t Atom(xcb_connection_t* server, std::string_view name) {
    const Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(server, xcb_intern_atom(server, false, name.size(), name.data()), nullptr));
    return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
}

template <typename Value>
std::span<const Value> ValuesOf(const Reply<xcb_get_property_reply_t>& property) {
    if (!property)
        return {};
    return {static_cast<const Value*>(xcb_get_property_value(property.get())),
            xcb_get_property_value_length(property.get()) / sizeof(Value)};
}

Reply<xcb_get_property_reply_t> RootProperty(xcb_connection_t* server, std::string_view name,
                                             xcb_atom_t type) {
    constexpr uint32_t kMostWords = 1024;
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
        server, xcb_get_property(server, false, Root(server), Atom(server, name), type, 0, kMostWords),
        nullptr));
}

// The window that a window manager names on the root lasts as long as the window manager, but the name
// stays after it.
bool HasWindowManager(xcb_connection_t* server) {
    const auto check = RootProperty(server, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    const std::span<const xcb_window_t> named = ValuesOf<xcb_window_t>(check);
    if (named.empty())
        return false;
    // Asked with a place for the error, which would otherwise arrive as an event.
    xcb_generic_error_t* error = nullptr;
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(server, xcb_get_geometry(server, named.front()), &error));
    std::free(error);
    return geometry != nullptr;
}

bool Supports(xcb_connection_t* server, xcb_atom_t request) {
    const auto supported = RootProperty(server, "_NET_SUPPORTED", XCB_ATOM_ATOM);
    return std::ranges::count(ValuesOf<xcb_atom_t>(supported), request) > 0;
}

}  // namespace

bool IsKeyDownAtServer(uint32_t scanCode) {
    xcb_connection_t* server = Connection();
    if (!server)
        return false;
    const Reply<xcb_query_keymap_reply_t> keymap(
        xcb_query_keymap_reply(server, xcb_query_keymap(server), nullptr));
    const size_t byte = scanCode / CHAR_BIT;
    return keymap && byte < std::size(keymap->keys) &&
           std::bitset<CHAR_BIT>(keymap->keys[byte])[scanCode % CHAR_BIT];
}

bool IsButtonDownAtServer() {
    xcb_connection_t* server = Connection();
    if (!server)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(server)).data->root;
    const Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(server, xcb_query_pointer(server, root), nullptr));
    return pointer && (pointer->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3)) != 0;
}

bool HasWindowManager() {
    xcb_connection_t* server = Connection();
    return server && HasWindowManager(server);
}

DesktopQuestion::DesktopQuestion() {
    if (Connection())
        qApp->installNativeEventFilter(this);
}

// The frame that a window would get is a question that needs no answer from the window itself.
void DesktopQuestion::Ask() {
    xcb_connection_t* server = Connection();
    if (!server)
        return;
    // A window that a question is still out about must outlive it.
    if (!probe_ || !answered_) {
        probe_ = xcb_generate_id(server);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(server, XCB_COPY_FROM_PARENT, probe_, Root(server), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    }
    answered_ = false;
    quiet_ = true;
    const xcb_atom_t request = Atom(server, "_NET_REQUEST_FRAME_EXTENTS");
    if (HasWindowManager(server) && Supports(server, request)) {
        // The window manager may set other properties of the window first.
        answer_ = Atom(server, "_NET_FRAME_EXTENTS");
        const xcb_client_message_event_t message{
            .response_type = XCB_CLIENT_MESSAGE, .format = 32, .window = probe_, .type = request};
        xcb_send_event(server, false, Root(server),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    } else {
        answer_ = XCB_ATOM_WM_NAME;
        xcb_change_property(server, XCB_PROP_MODE_REPLACE, probe_, answer_, XCB_ATOM_STRING, 8, 0, "");
    }
    xcb_flush(server);
}

// One that is still to answer would look at a window that is gone, which some window managers do not
// survive: the window then stays until the program ends.
DesktopQuestion::~DesktopQuestion() {
    xcb_connection_t* server = Connection();
    if (!server)
        return;
    qApp->removeNativeEventFilter(this);
    if (probe_ && answered_) {
        xcb_destroy_window(server, probe_);
        xcb_flush(server);
    }
}

bool DesktopQuestion::nativeEventFilter(const QByteArray&, void* message, qintptr*) {
    constexpr uint8_t kSentBit = 0x80;
    const auto& event = *static_cast<const xcb_property_notify_event_t*>(message);
    const uint8_t type = event.response_type & ~kSentBit;
    if (type == XCB_PROPERTY_NOTIFY && event.window == probe_ && event.atom == answer_)
        answered_ = true;
    else if (type != XCB_PROPERTY_NOTIFY)
        quiet_ = false;
    return false;
}

}  // namespace qz::ui
