/*
 * Holds back at most one key release, in release_, until the next press shows whether the two are
 * a repeat. A matching press becomes one repeat event; any other press lets the release out first.
 */
#include <QGuiApplication>

#include "platform/ui/repeat_filter_private.h"
#include "platform/ui/server_state_private.h"

namespace qz::ui {

bool RepeatFilter::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWindowType())
        return false;
    if (event->type() == QEvent::FocusOut)
        release_.reset();
    // Events sent by HandlePress are not spontaneous, so they pass here and are not held again.
    if (!event->spontaneous())
        return false;
    if (event->type() == QEvent::KeyPress && release_)
        return HandlePress(*watched, static_cast<QKeyEvent&>(*event));
    if (event->type() != QEvent::KeyRelease || release_)
        return false;

    const auto& release = static_cast<QKeyEvent&>(*event);
    if (release.isAutoRepeat() || !IsKeyDownAtServer(release.nativeScanCode()))
        return false;
    // Cloned, since Qt's event does not outlive its delivery.
    release_.reset(release.clone());
    releasedIn_ = watched;
    return true;
}

bool RepeatFilter::HandlePress(QObject& window, const QKeyEvent& press) {
    // Emptied before anything is sent, so that events arriving during the sending find no release
    // waiting.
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
