#include <QGuiApplication>
#include <bitset>
#include <climits>
#include <cstdlib>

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

}  // namespace qz::ui
