/*
 * Gives the steady clock's time, or a stored time that only Sleep advances while a manual clock
 * exists.
 */
#include "platform/ui/clock.h"

#include <optional>
#include <thread>

namespace qz::ui {
namespace {

std::optional<Duration> manualTime;

}  // namespace

Duration Now() {
    if (manualTime)
        return *manualTime;
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

void Sleep(Duration duration) {
    // A negative duration counts as zero, so that manual time cannot go back.
    if (manualTime)
        *manualTime += std::max(duration, Duration::zero());
    else
        std::this_thread::sleep_for(duration);
}

ManualClock::ManualClock() {
    manualTime = Now();
}

ManualClock::~ManualClock() {
    manualTime.reset();
}

}  // namespace qz::ui
