#include "shell/timeline_view.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// A middle drag of dx pixels moves a key by at least one frame; a 3D model's bones go by 0.08 of the zoom a
// pixel, everything else by a twelfth.
TEST(TimelineView, AKeyDraggedByTheMiddleButtonGoesByItsOwnPace) {
    const TimelineView view;
    const struct {
        int dx;
        int bones;
        int others;
    } kCases[] = {{0, 0, 0}, {1, 1, 1},    {-2, -1, -1}, {3, 1, 1},
                  {6, 1, 2}, {-6, -1, -2}, {25, 8, 8},   {28, 8, 9}};
    for (const auto& drag : kCases) {
        EXPECT_EQ(view.BoneKeyDragStep(drag.dx), drag.bones) << drag.dx;
        EXPECT_EQ(view.KeyDragStep(drag.dx), drag.others) << drag.dx;
    }
}

}  // namespace
}  // namespace qz
