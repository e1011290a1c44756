/*
 * Converts between frames and canvas pixels, and turns mouse drags into steps of whole frames.
 */
#include "shell/timeline_view.h"

#include "base/numbers.h"

namespace qz {
namespace {

constexpr int64_t kPixelsPerZoom = 10;
constexpr int kFarAway = 1 << 30;

}  // namespace

// At zoom 4 without origin or scroll, frame 8 lies at 8 * 10 / 4 = 20. The 64-bit product can't
// overflow, and the clamp brings it back into int range.
int TimelineView::XOf(int frame) const {
    return static_cast<int>(
        std::clamp<int64_t>(origin + scroll.x + frame * kPixelsPerZoom / zoom, -kFarAway, kFarAway));
}

// The division drops the remainder: at zoom 4, x 20 gives frame 8 and x 19 gives 7.
int TimelineView::FrameAt(int x) const {
    return static_cast<int>(
        std::clamp<int64_t>((int64_t{x} - scroll.x - origin) * zoom / kPixelsPerZoom, -kFarAway, kFarAway));
}

void TimelineView::Pan(Point delta) {
    scroll = {std::clamp(scroll.x + delta.x, -kFarAway, 0), std::clamp(scroll.y + delta.y, -kFarAway, 0)};
}

int TimelineView::KeyDragStep(int dx) const {
    constexpr int kDraggedPixelsPerZoom = 12;
    const int step = dx * zoom / kDraggedPixelsPerZoom;
    // At zoom 4, 2 pixels give 8 / 12 = 0, which becomes one frame in the direction of the drag.
    return step != 0 ? step : std::clamp(dx, -1, 1);
}

int TimelineView::BoneKeyDragStep(int dx) const {
    // 0.08 of a zoom step a pixel.
    constexpr int kPerPixel = 2;
    constexpr int kPixels = 25;
    const int step = static_cast<int>(int64_t{dx} * zoom * kPerPixel / kPixels);
    return step != 0 ? step : std::clamp(dx, -1, 1);
}

int ShiftedFrame(int frame, int step) {
    // Added as doubles, so a large frame and step can't overflow an int.
    return TruncateToInt(std::max(static_cast<double>(frame) + step, 0.0));
}

}  // namespace qz
