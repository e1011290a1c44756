#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>

namespace qz::ui {

// These ask the X server, for the times when the toolkit's own record is behind. Without X they are false.
bool IsKeyDownAtServer(uint32_t scanCode);
bool IsButtonDownAtServer();
bool HasWindowManager();

// A question that the desktop answers at once: the window manager, where there is one that can, or else the
// X server. Each serves its requests in order, so when the answer has come, what the program asked before
// has been done and its events have arrived.
class DesktopQuestion : public QAbstractNativeEventFilter {
public:
    DesktopQuestion();
    DesktopQuestion(const DesktopQuestion&) = delete;
    DesktopQuestion& operator=(const DesktopQuestion&) = delete;
    ~DesktopQuestion() override;

    // Each time forgets the last answer.
    void Ask();

    bool Answered() const { return answered_; }
    // Whether no other event came in the meantime.
    bool Quiet() const { return quiet_; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    uint32_t probe_ = 0;    // A window of our own, never shown, that the question is about.
    uint32_t answer_ = 0;   // The property of it whose change is the answer.
    bool answered_ = true;  // Also where there is no X to ask.
    bool quiet_ = true;
};

}  // namespace qz::ui
