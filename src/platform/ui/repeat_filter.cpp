#include <QGuiApplication>
#include <bitset>
#include <climits>
#include <cstdlib>

#include <xcb/xcb.h>

#include "platform/ui/repeat_filter_private.h"

namespace qz::ui {
namespace {

bool IsStillDown(quint32 scanCode) {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keymap(
        xcb_query_keymap_reply(x11->connection(), xcb_query_keymap(x11->connection()), nullptr), &std::free);
    const size_t byte = scanCode / CHAR_BIT;
    return keymap && byte < std::size(keymap->keys) &&
           std::bitset<CHAR_BIT>(keymap->keys[byte])[scanCode % CHAR_BIT];
}

}  // namespace

bool RepeatFilter::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWindowType())
        return false;
    if (event->type() == QEvent::FocusOut)
        release_.reset();
    if (!event->spontaneous())
        return false;
    if (event->type() == QEvent::KeyPress && release_)
        return HandlePress(*watched, static_cast<QKeyEvent&>(*event));
    if (event->type() != QEvent::KeyRelease || release_)
        return false;

    const auto& release = static_cast<QKeyEvent&>(*event);
    if (release.isAutoRepeat() || !IsStillDown(release.nativeScanCode()))
        return false;
    release_.reset(release.clone());
    releasedIn_ = watched;
    return true;
}

bool RepeatFilter::HandlePress(QObject& window, const QKeyEvent& press) {
    const std::unique_ptr<QKeyEvent> release = std::move(release_);
    if (press.nativeScanCode() == release->nativeScanCode() && press.timestamp() == release->timestamp()) {
        QKeyEvent repeat(QEvent::KeyPress, press.key(), press.modifiers(), press.nativeScanCode(),
                         press.nativeVirtualKey(), press.nativeModifiers(), press.text(), true);
        QGuiApplication::sendEvent(&window, &repeat);
        return true;
    }
    if (releasedIn_)
        QGuiApplication::sendEvent(releasedIn_, release.get());
    return false;
}

}  // namespace qz::ui
