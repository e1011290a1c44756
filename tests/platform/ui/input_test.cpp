/*
 * Sends pointer and key input to the windows, through Xdotool or the fixture's helpers, and
 * compares what the handlers recorded with what is expected. Events pile up in the fixture's
 * mouse, keys and wheel lists, so a test with several steps must clear or exchange a list between
 * them, or old events count again. Where ElementsAre is used, one extra, lost or swapped event
 * fails the test.
 */
#include "base/format.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialog.h"

namespace qz::ui {
namespace {

using enum MouseButton;
using Input = Desktop;

KeyEvent Down(Key key) {
    return {KeyAction::PRESS, key};
}

KeyEvent Up(Key key) {
    return {KeyAction::RELEASE, key};
}

KeyEvent Cancelled(Key key) {
    return {KeyAction::CANCEL, key};
}

TEST_F(Input, ADragIsFollowedBeyondTheArea) {
    ViewWindow view("View", menu, Recorder());
    view.Place({300, 300, 200, 200});
    view.Show();
    Settle();
    const Rect area = view.ClientRectOnScreen();
    Xdotool(Format("mousemove %d %d", area.x + 10, area.y + 20));
    EXPECT_EQ(mouse.back(), (MouseEvent{MouseAction::MOVE, NONE, {10, 20}}));

    mouse.clear();
    // The pointer ends 40 pixels left of the client area and 90 above it, and the view still gets
    // the move and the release, with negative coordinates.
    Xdotool(Format("mousedown 3 mousemove %d %d mouseup 3", area.x - 40, area.y - 90));
    EXPECT_THAT(mouse, testing::IsSupersetOf({MouseEvent{MouseAction::PRESS, RIGHT, {10, 20}},
                                              MouseEvent{MouseAction::MOVE, NONE, {-40, -90}},
                                              MouseEvent{MouseAction::RELEASE, RIGHT, {-40, -90}}}));
    EXPECT_TRUE(view.IsActive());
}

TEST_F(Input, EveryPressGetsOneRelease) {
    using enum MouseAction;
    // Takes the events out of the list, so that a second call sees only what came since the first,
    // and drops the moves, whose number is not fixed.
    const auto actions = [&] {
        std::vector<MouseAction> seen;
        for (const MouseEvent& event : std::exchange(mouse, {})) {
            if (event.action != MOVE)
                seen.push_back(event.action);
        }
        return seen;
    };
    DoubleClick({5, 5});
    // The second press comes as PRESS and then DOUBLE_CLICK, and both presses keep their one
    // release.
    EXPECT_THAT(actions(), ElementsAre(PRESS, RELEASE, PRESS, DOUBLE_CLICK, RELEASE));

    // The button is already up again when the box opens, so its release goes to the box's event loop.
    onMouse = [](const MouseEvent& event) {
        if (event.action == PRESS)
            ShowMessageBox("", "!");
    };
    boxes.AnswerOk();
    Xdotool("mousemove 100 200 click 2");
    EXPECT_THAT(actions(), ElementsAre(PRESS, RELEASE));
}

TEST_F(Input, KeysHaveTheNumbersThatScriptsStore) {
    const std::pair<std::string, int> cases[] = {
        {"a", 65},      {"7", 55},     {"F12", 123},    {"Left", 37},   {"Delete", 46},    {"Tab", 9},
        {"Return", 13}, {"space", 32}, {"KP_Add", 107}, {"Escape", 27}, {"Control_L", 17}, {"KP_Divide", 111},
    };
    for (const auto& [name, number] : cases) {
        Xdotool("key " + name);
        const auto key = static_cast<Key>(number);
        EXPECT_THAT(std::exchange(keys, {}), ElementsAre(Down(key), Up(key))) << name;
    }

    // Xdotool takes 10 as a key code, here the key of the digit 1. Shift neither changes its
    // number nor, by going up first, ends its press.
    Xdotool("keydown Shift_L keydown 10 keyup Shift_L keyup 10");
    const auto one = static_cast<Key>('1');
    EXPECT_THAT(keys, ElementsAre(Down(Key::SHIFT), Down(one), Up(Key::SHIFT), Up(one)));
}

TEST_F(Input, AHeldKeyRepeatsItsPressOnly) {
    Xdotool("keydown z");
    ASSERT_TRUE(WaitUntil([&] { return keys.size() >= 3; }));
    EXPECT_THAT(keys, testing::Each(Down(Key::Z)));
    Xdotool("keyup z");
    EXPECT_EQ(keys.back(), Up(Key::Z));

    // The program sees this release only when the key is down again, yet it is no repeat.
    keys.clear();
    Xdotool("key --delay 50 Shift_L keydown Shift_L");
    EXPECT_THAT(keys, ElementsAre(Down(Key::SHIFT), Up(Key::SHIFT), Down(Key::SHIFT)));
    Xdotool("keyup Shift_L");
}

TEST_F(Input, AKeyThatChangesWindowsIsCancelledNotReleased) {
    ViewWindow view("View", {}, Recorder());
    view.Show();
    HoldKey(Key::ESCAPE, view);
    HoldKey(Key::ESCAPE, main);
    ReleaseKey(Key::ESCAPE, main);
    // Two presses end in two cancels: even the release sent to main at the end is not reported as
    // a release.
    EXPECT_THAT(std::exchange(keys, {}), ElementsAre(Down(Key::ESCAPE), Cancelled(Key::ESCAPE),
                                                     Down(Key::ESCAPE), Cancelled(Key::ESCAPE)));

    boxes.Cancel();
    EXPECT_FALSE(AskYesNo("", "?"));
    ReleaseKey(Key::ESCAPE, main);
    EXPECT_THAT(keys, IsEmpty());
}

TEST_F(Input, TheHookSeesReleasesInEveryWindowOnce) {
    Dialog editor({"EDITOR", "編集", TextArea{1}}, {});
    editor.Show();
    std::vector<Key> released;
    SetKeyReleaseHook([&](Key key) { released.push_back(key); });

    PressKey(Key::F5, editor);
    HoldKey(Key::F6, main);
    // F6 is pressed again while it is held, and one release follows for both.
    PressKey(Key::F6, main);
    boxes.Cancel();
    ShowMessageBox("", "!");
    EXPECT_THAT(released, ElementsAre(Key::F5, Key::F6));
}

TEST_F(Input, SmallTurnsOfTheWheelAddUpToNotches) {
    for (const double step : {0.5, 0.25, 0.5, -0.5, -0.5})
        TurnWheel(step);
    // 0.5 + 0.25 + 0.5 is 1.25 and gives one notch. The quarter left over must not count against
    // the turns back: 0.25 - 0.5 - 0.5 is -0.75 and would give none.
    EXPECT_THAT(wheel, ElementsAre(1, -1));
}

}  // namespace
}  // namespace qz::ui
