#include "base/files.h"
#include "base/format.h"
#include "platform/media/image_files.h"
#include "platform/ui/application.h"
#include "shell/default_layout.h"
#include "shell/views.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

bool Overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Described(const WindowInfo& window) {
    const Rect frame = window.frame;
    return Format("%s at %d, %d, %d x %d", window.title, frame.x, frame.y, frame.width, frame.height);
}

bool Inside(Rect frame, Rect area) {
    return frame.x >= area.x && frame.y >= area.y && frame.x + frame.width <= area.x + area.width &&
           frame.y + frame.height <= area.y + area.height;
}

constexpr Size kScreens[] = {{1024, 768}, {1280, 720}, {1366, 768}, {1920, 1080}};
const Path kSettingsFile = "Data/System/Quazibo_2005.dat";

class ToolWindows : public Scenario {
protected:
    // Every window, the title bar included, below the main window's menu bar, and none over another.
    void ExpectWindowsApart(const std::string& where, bool apart = true) {
        SCOPED_TRACE(where);
        if (const char* dump = getenv("DUMP"); dump && where.find(dump) != std::string::npos)
            (void)SaveFile(Format("/tmp/shot-%s.png", where), media::EncodePng(ScreenPixels()));
        const Rect area = MainWindow().ClientRectOnScreen();
        std::vector<WindowInfo> windows = VisibleWindows();
        std::erase_if(windows, [](const WindowInfo& info) { return info.window == &MainWindow(); });
        for (size_t i = 0; i < windows.size(); ++i) {
            EXPECT_TRUE(Inside(windows[i].frame, area)) << Described(windows[i]);
            for (size_t j = 0; j < i && apart; ++j)
                EXPECT_FALSE(Overlap(windows[i].frame, windows[j].frame))
                    << Described(windows[i]) << " and " << Described(windows[j]);
        }
    }

    void VisitEveryMode(const std::string& after) {
        constexpr const char* kSubModes[] = {"オブジェクト", "モデリング", "テクスチャ",
                                             "ボーン",       "ウエイト",   "モーション"};
        for (const char* editor : {"３Ｄモデル", "２Ｄモデル"}) {
            Click(editor, "編集モード");
            for (const char* subMode : kSubModes) {
                ChooseSubMode(subMode);
                ExpectWindowsApart(after + ", " + editor + " " + subMode);
            }
        }
        for (const char* mode : {"プレビュー", "エフェクト", "コリジョン", "ムービー", "プログラム"}) {
            Click(mode, "編集モード");
            Rest();
            ExpectWindowsApart(after + ", " + mode);
        }
    }

    // Those that open at the user's word take what room the windows of a mode leave, where there is any.
    void OpenWindowsLater() {
        const bool roomy = ui::DesktopSize().width >= 1920;
        EnterEditor("３Ｄモデル", "モデリング");
        PressKey(Key::O);
        ChooseMenu({"View", "追加"});
        ChooseMenu({"View", "追加"});
        Rest();
        ExpectWindowsApart("options and two views added", roomy);
        Click("閉じる", "オプション");
        Click("ムービー", "編集モード");
        ChooseMenu({"レンダリング"});
        Rest();
        ExpectWindowsApart("the movie's render window", roomy);
    }

    // Two views added in ボーン, where the windows that the next sub-mode opens will stand, make room for
    // them, smaller if need be. View → 追加 opens them at a random place; these are the places where they are
    // in the way.
    void AddViewsInTheWayOfEachSubMode() {
        EnterEditor("３Ｄモデル", "ボーン");
        const std::vector<WindowInfo> bone = ToolWindowsShown();
        const auto inBone = [&](const WindowInfo& window) {
            return std::ranges::any_of(bone,
                                       [&](const WindowInfo& other) { return other.title == window.title; });
        };
        for (const char* subMode : {"モデリング", "テクスチャ", "ウエイト", "モーション"}) {
            ChooseSubMode(subMode);
            std::vector<WindowInfo> opened = ToolWindowsShown();
            std::erase_if(opened, inBone);
            ASSERT_FALSE(opened.empty()) << subMode;
            ChooseSubMode("ボーン");

            const std::vector<int> before = OpenViews();
            for (size_t view = 0; view < 2; ++view) {
                const Rect place = opened[view % opened.size()].frame;
                ASSERT_TRUE(AddViewWindow({place.x, place.y, 300, 250}));
            }
            std::vector<int> added = OpenViews();
            std::erase_if(added, [&](int view) { return std::ranges::find(before, view) != before.end(); });
            ASSERT_EQ(added.size(), 2u);
            Rest();
            ChooseSubMode(subMode);
            ExpectWindowsApart(Format("two views added in ボーン, then %s", subMode));
            for (const int view : added)
                Close(*WindowOfView(view));
        }
    }

    static std::vector<WindowInfo> ToolWindowsShown() {
        std::vector<WindowInfo> windows = VisibleWindows();
        std::erase_if(windows, [](const WindowInfo& info) {
            for (int view = 0; view < kMaxViews; ++view) {
                if (info.window == WindowOfView(view))
                    return true;
            }
            return false;
        });
        return windows;
    }

    static std::vector<int> OpenViews() {
        std::vector<int> views;
        for (int view = 1; view < kMaxViews; ++view) {
            if (WindowOfView(view))
                views.push_back(view);
        }
        return views;
    }

    // Starts again after a run on a screen of that size has left its settings, with the group window and
    // the Front view moved by hand into its bottom right corner.
    void RestartAfterARunOn(Size screen) {
        const Size here = ui::DesktopSize();
        const Size grown{screen.width - here.width, screen.height - here.height};
        Rect area = MainWindow().ClientRectOnScreen();
        area.width += grown.width;
        area.height += grown.height;
        boxes->AnswerYes();
        Close();

        Rect mainWindow = ReadSettings(*ReadFile(folder / kSettingsFile), {}).mainWindow;
        mainWindow.x += grown.width / 2;
        mainWindow.y += grown.height / 2;
        AppSettings there = DefaultSettings(area, mainWindow);
        const Point bottomRight{area.x + area.width, area.y + area.height};
        there.CornerOf(ToolWindow::GROUP_3D) = {bottomRight.x - kGroupDialogSize.width,
                                                bottomRight.y - kGroupDialogSize.height};
        Rect& front = there.views[1].frame;
        front.x = bottomRight.x - front.width;
        front.y = bottomRight.y - front.height;
        ASSERT_TRUE(SaveFile(folder / kSettingsFile, WriteSettings(there)));
        Restart();
    }
};

// A window grows where its controls would be cut off, so one placed beside it by the size it was asked for
// could cover them. A place that the settings keep from another run may fit this screen or not.
TEST_F(ToolWindows, EveryModeOpensItsWindowsApartOnEveryScreen) {
    VisitEveryMode("fresh");
    AddViewsInTheWayOfEachSubMode();
    OpenWindowsLater();

    EnterEditor("３Ｄモデル", "モデリング");
    const Rect area = MainWindow().ClientRectOnScreen();
    const Rect group = Frame("グループ");
    Move({area.x + area.width - group.width, area.y + area.height - group.height}, "グループ");
    Restart();
    VisitEveryMode("after the group window was moved over the palettes");

    for (const Size screen : kScreens) {
        if (screen == ui::DesktopSize())
            continue;
        RestartAfterARunOn(screen);
        VisitEveryMode(Format("after a run on %dx%d", screen.width, screen.height));
    }
}

}  // namespace
}  // namespace qz
