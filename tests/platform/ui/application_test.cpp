/*
 * Tests the start of the application, its event loop and its drawing of text. The tests of
 * starting change environment variables through Setting and then build an Application of their
 * own, while those on Desktop use its maximised main window. Real input goes through xdotool where
 * the X server's own behaviour counts, as with the grab of an open menu.
 */
#include "platform/ui/desktop.h"
#include "platform/ui/text_image.h"

namespace qz::ui {
namespace {

using namespace std::chrono_literals;

// Sets an environment variable until the end of the test.
class Setting {
public:
    // Must come before the Application in a test, which then starts with the new value; being
    // destroyed after it, it restores the old one last. The old value is copied, since setenv may
    // invalidate what getenv returned.
    Setting(const char* name, const char* value) : name_(name) {
        if (const char* before = std::getenv(name))
            before_ = before;
        setenv(name, value, 1);
    }

    ~Setting() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

private:
    // Just the pointer is kept, so the name has to outlive the object, as a literal does.
    const char* name_;
    std::optional<std::string> before_;
};

TEST(Starting, SaysWhyWhenThereIsNoDisplay) {
    for (const char* name : {"", ":4711"}) {
        const Setting display("DISPLAY", name);
        EXPECT_THAT(Application().Failure(), testing::Optional(testing::HasSubstr("DISPLAY"))) << name;
    }
}

TEST(Starting, KeepsTheDecimalPointAndJapaneseInAnyLocale) {
    for (const char* name : {"C", "de_DE.UTF-8"}) {
        const Setting locale("LC_ALL", name);
        const Application application;
        ASSERT_EQ(application.Failure(), std::nullopt);
        // A German locale would make this "0,500000" if the program took over its number format.
        EXPECT_EQ(std::to_string(0.5), "0.500000");

        MainWindow window("ソ表", {});
        window.Show();
        EXPECT_EQ(Title(), "ソ表");
        EXPECT_EQ(window.ClientSize(), (Size{640, 480}));
    }
}

TEST_F(Desktop, WaitingSleepsUntilItsLimit) {
    // Events still on their way would end the waits early and count as wake-ups.
    Settle();
    int wakeUps = 0;
    for (const auto end = std::chrono::steady_clock::now() + 300ms; std::chrono::steady_clock::now() < end;
         ++wakeUps)
        WaitForEvents(100ms);
    // Waits of 100ms in 300ms make about three; the limit leaves room for stray events, while a
    // busy loop would far exceed it.
    EXPECT_LT(wakeUps, 20);
}

TEST_F(Desktop, IsPausedWhileMinimisedOrInAMenu) {
    EXPECT_FALSE(IsPaused());
    // The window is maximised here, so this is the frame it would return to, and minimising must
    // not overwrite it.
    const Rect normal = main.NormalFrame();
    Minimize();
    EXPECT_TRUE(IsPaused());
    Restore();
    EXPECT_FALSE(IsPaused());
    EXPECT_TRUE(main.IsMaximized());
    EXPECT_EQ(main.NormalFrame(), normal);

    Xdotool("mousemove 20 " + std::to_string(MenuBarRect().y + 8) + " click 1");
    EXPECT_TRUE(IsPaused());
    Xdotool("key Escape");
    EXPECT_FALSE(IsPaused());
    // Escape closed the menu and must not reach the window as well.
    EXPECT_THAT(keys, IsEmpty());

    Xdotool("key u");
    EXPECT_THAT(keys, testing::Contains(KeyEvent{KeyAction::RELEASE, Key::U}));
}

TEST(TextImage, HasAFixedPitchAndABoundedSize) {
    const Application application;
    // Narrow letters take half the height and wide ones all of it: 8 + 8 + 16 + 16 = 48.
    EXPECT_EQ(RenderText("iW漢あ", 16).size, (Size{48, 16}));
    // At 27 a narrow letter is 13.5 wide, so four make 54; rounding each one down would give 52.
    EXPECT_EQ(RenderText("iiii\r\n漢", 27, Typeface::GOTHIC).size, (Size{54, 54}));
    EXPECT_EQ(RenderText(std::string(5000, 'x'), 16).size, (Size{kMaxTextImageSide, 16}));
    EXPECT_EQ(RenderText("", 16), Image());
    EXPECT_EQ(RenderText("x", 0), Image());

    const Image image = RenderText("　■", 32);
    // The centre of the blank first cell: the colour is white here too, and only alpha tells
    // letter from ground.
    EXPECT_EQ(image.At(16, 16), (Rgba{255, 255, 255, 0}));
    EXPECT_EQ(image.At(48, 16), (Rgba{255, 255, 255, 255}));
}

}  // namespace
}  // namespace qz::ui
