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

// Where the 3D texture dialog, with its list, buttons and canvas, finds no room beside the views.
bool MayStandOverTheFrontView(std::string_view subMode, const WindowInfo& a, const WindowInfo& b, Rect area) {
    constexpr int kRoomForTextureDialogUnderViews = 1000;
    const auto are = [&](std::string_view one, std::string_view other) {
        return (a.title == one && b.title == other) || (a.title == other && b.title == one);
    };
    return subMode == "テクスチャ" && area.height < kRoomForTextureDialogUnderViews &&
           are("テクスチャ", "Front");
}

// A window grows where its controls would be cut off, so one placed beside it by the size it was asked for
// could cover them.
TEST_F(ToolWindows, TheSubModesOpenTheirWindowsApartOnAnyScreen) {
    constexpr const char* kSubModes[] = {"オブジェクト", "モデリング", "テクスチャ",
                                         "ボーン",       "ウエイト",   "モーション"};
    for (const char* editor : {"３Ｄモデル", "２Ｄモデル"}) {
        EnterEditor(editor, "オブジェクト");
        for (const char* subMode : kSubModes) {
            SCOPED_TRACE(std::string(editor) + " " + subMode);
            ChooseSubMode(subMode);
            Rest();
            const Rect area = MainWindow().ClientRectOnScreen();
            std::vector<WindowInfo> windows = VisibleWindows();
            std::erase_if(windows, [](const WindowInfo& info) { return info.window == &MainWindow(); });
            for (size_t i = 0; i < windows.size(); ++i) {
                EXPECT_TRUE(Inside(windows[i].frame, area)) << windows[i].title;
                for (size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(Overlap(windows[i].frame, windows[j].frame) &&
                                 !MayStandOverTheFrontView(subMode, windows[i], windows[j], area))
                        << windows[i].title << " and " << windows[j].title;
            }
        }
    }
}

}  // namespace
}  // namespace qz
