#include "shell/views.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

bool Overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(Rect frame, Rect area) {
    return frame.x >= area.x && frame.y >= area.y && frame.x + frame.width <= area.x + area.width &&
           frame.y + frame.height <= area.y + area.height;
}

class ToolWindows : public Scenario {};

// A window grows where its controls would be cut off, so one placed beside it by the size it was asked for
// could cover them.
TEST_F(ToolWindows, TheRiggingAndAnimatingSubModesOpenTheirWindowsApartOnAnyScreen) {
    EnterEditor("３Ｄモデル", "オブジェクト");
    for (const char* subMode : {"オブジェクト", "ボーン", "ウエイト", "モーション"}) {
        SCOPED_TRACE(subMode);
        ChooseSubMode(subMode);
        Rest();
        const Rect area = MainWindow().ClientRectOnScreen();
        std::vector<WindowInfo> windows = VisibleWindows();
        std::erase_if(windows, [](const WindowInfo& info) { return info.window == &MainWindow(); });
        for (size_t i = 0; i < windows.size(); ++i) {
            EXPECT_TRUE(Inside(windows[i].frame, area)) << windows[i].title;
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(windows[i].frame, windows[j].frame))
                    << windows[i].title << " and " << windows[j].title;
        }
    }
}

}  // namespace
}  // namespace qz
