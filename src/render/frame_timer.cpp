/*
 * Measures the time between calls against one stamp shared by the whole program, so a reset or a
 * reading anywhere shortens the next reading.
 */
#include "render/frame_timer.h"

#include <utility>

#include "platform/ui/clock.h"

namespace qz {
namespace {

using Frames = std::chrono::duration<float, std::ratio<1, 60>>;

// Zero until the first reset, which should therefore come before the first reading.
ui::Duration lastFrameStamp{};

}  // namespace

void ResetFrameTimer() {
    lastFrameStamp = ui::Now();
}

float TakeFrameTime() {
    // The same instant ends one interval and starts the next, so no time is lost between them.
    const ui::Duration previous = std::exchange(lastFrameStamp, ui::Now());
    // For example, 50 milliseconds are 3 frames.
    return Frames(lastFrameStamp - previous).count();
}

}  // namespace qz
