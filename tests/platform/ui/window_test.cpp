/*
 * Checks frames, events, menus and the lifetime of windows, often by asking both the window object
 * and the desktop, so that the two cannot drift apart unnoticed. Requests such as Place, Resize or
 * ChooseMenu go in, and frames, recorded commands or handler counts are read back. Frames are in
 * screen coordinates and limited by the work area and the menu bar, from which some expected
 * values are computed. The Id type is tested at the end and needs no window.
 */
#include <climits>

#include "base/format.h"
#include "platform/ui/desktop.h"

namespace qz::ui {
namespace {

using Windows = Desktop;

TEST_F(Windows, TheMainWindowMaximisesAndRemembersItsNormalFrame) {
    EXPECT_EQ(Title(), "Main [*]");
    EXPECT_EQ(main.Frame(), WorkArea());

    const Rect normal{100, 80, 700, 500};
    main.Place(normal);
    EXPECT_EQ(Frame(), normal);
    EXPECT_FALSE(main.IsMaximized());

    main.Maximize();
    const Rect client = main.ClientRectOnScreen();
    const Rect bar = MenuBarRect();
    // The client area starts right under the menu bar and takes the rest of the work area's
    // height.
    EXPECT_EQ(client,
              (Rect{0, bar.y + bar.height, WorkArea().width, WorkArea().height - bar.y - bar.height}));
    EXPECT_EQ(ScreenPixels().size, main.ClientSize());
    EXPECT_EQ(main.NormalFrame(), normal);

    Resize({10, 10});
    // A frame is at least 100 by 100, so 10 by 10 is raised to that while the corner stays.
    EXPECT_EQ(main.NormalFrame(), (Rect{100, 80, 100, 100}));
    Close();
    EXPECT_EQ(closeRequests, 1);
    EXPECT_TRUE(main.IsVisible());
}

TEST_F(Windows, StayInsideTheWorkAreaAndOffTheMenuBar) {
    const int top = main.ClientRectOnScreen().y;
    const auto [width, height] = DesktopSize();
    // Sizes are brought between 100 and the space below the bar, and corners are moved until the
    // window fits. In the last row x + width does not fit an int, so such a sum must not be taken
    // before the values are limited.
    const std::pair<Rect, Rect> cases[] = {
        {{200, 300, 320, 240}, {200, 300, 320, 240}},
        {{-50, 0, 320, 240}, {0, top, 320, 240}},
        {{width, height, 320, 240}, {width - 320, height - 240, 320, 240}},
        {{200, 300, 0, -5}, {200, 300, 100, 100}},
        {{INT_MAX, INT_MIN, INT_MAX, INT_MAX}, {0, top, width, height - top}},
    };
    for (const auto& [asked, given] : cases) {
        ViewWindow view("View", menu, {});
        view.Place(asked);
        EXPECT_EQ(view.Frame(), given);
        view.Show();
        EXPECT_EQ(Frame(view), given);
        EXPECT_EQ(view.Frame(), given);
        view.Hide();
        view.Show();
        EXPECT_EQ(Frame(view), given);
    }
}

TEST_F(Windows, ReportMovesSizesExposureAndActivation) {
    Rect frame;
    Size client;
    int exposures = 0;
    int activations = 0;
    ViewWindow view(
        "View", menu,
        {.placed = [&] { frame = view.Frame(); },
         .activated = [&] { ++activations; },
         .area = {.resized = [&](Size size) { client = size; }, .exposed = [&] { ++exposures; }}});
    view.Show();
    Move({50, 200}, view);
    Resize({300, 250}, view);
    EXPECT_EQ(frame, (Rect{50, 200, 300, 250}));
    EXPECT_EQ(client, view.ClientSize());
    EXPECT_GT(exposures, 0);
    // Showing a view leaves the main window active; it takes Activate to change that.
    EXPECT_EQ(ActiveWindow(), &main);
    EXPECT_EQ(activations, 0);

    view.Activate();
    Settle();
    EXPECT_EQ(ActiveWindow(), &view);
    EXPECT_FALSE(main.IsActive());
    EXPECT_EQ(activations, 1);
}

TEST_F(Windows, MenusSendTheirCommandsAndMayBeSwappedByThem) {
    EXPECT_THAT(MenuCaptions({"ファイル"}), ElementsAre("R&D", "印刷", "その他"));
    const Size client = main.ClientSize();
    ChooseMenu({"ファイル", "R&D"});
    ChooseMenu({"フィット(F)"});
    // The F in フィット(F) must not take the key from the view once the menu is done, so both the
    // press and the release arrive.
    PressKey(Key::F);
    EXPECT_EQ(keys.size(), 2u) << "the keys are back with the view";

    onCommand = [&] { main.SetMenu({}); };
    ChooseMenu({"ファイル", "その他", "奥"});
    EXPECT_THAT(commands, ElementsAre(Command::OPEN, Command::FIT, Command::DEEP));
    EXPECT_THAT(MenuCaptions(), IsEmpty());
    EXPECT_EQ(ScreenPixels().size, client);
}

// The pointer glides there in small steps, as a hand moves it.
std::string Glide(Point from, Point to) {
    // Multiplying before dividing makes the last step land exactly on the end point: over 100
    // pixels the first step is 100 / 16 = 6 and the last 100 * 16 / 16 = 100. The trailing space
    // lets a caller append another command.
    constexpr int kSteps = 16;
    std::string moves;
    for (int step = 1; step <= kSteps; ++step)
        moves += Format("mousemove %d %d sleep 0.01 ", from.x + (to.x - from.x) * step / kSteps,
                        from.y + (to.y - from.y) * step / kSteps);
    return moves;
}

// With the X server's own pointer, grabs and keys.
TEST_F(Windows, TheKeysTakeTheBarOnceTheMouseHasUsedItButNotWhereThePointerRests) {
    const Rect bar = MenuBarRect();
    const Point file{bar.x + 20, bar.y + bar.height / 2};
    const Point fit{bar.x + 100, file.y};
    const Point item{file.x + 20, bar.y + bar.height + 12};
    const Point inside{bar.x + 300, bar.y + 300};
    Xdotool(Glide(inside, file) + "click 1");
    Xdotool(Glide(file, item) + "click 1");
    // The pointer must leave the bar before the keys are used, since a pointer resting there does
    // the choosing itself.
    Xdotool(Glide(item, inside));
    Xdotool("key alt");
    Xdotool("key Right");
    Xdotool("key Return");
    EXPECT_THAT(commands, ElementsAre(Command::OPEN, Command::FIT));

    // The pointer on the bar chooses what it rests on, and the keys are the view's again.
    Xdotool("key alt");
    Xdotool(Glide(inside, fit));
    keys.clear();
    Xdotool("key Escape");
    EXPECT_THAT(keys, ElementsAre(KeyEvent{KeyAction::PRESS, Key::ESCAPE},
                                  KeyEvent{KeyAction::RELEASE, Key::ESCAPE}));
}

TEST_F(Windows, AViewMayBeDestroyedByItsOwnHandlers) {
    std::optional<ViewWindow> view;
    // Takes whatever arguments a handler gets, and destroys the view while that handler is still
    // running.
    const auto destroy = [&](auto...) { view.reset(); };
    const std::function<void()> actions[] = {
        [] { Close("View"); },
        [] {
            ChooseMenu({"ファイル", "R&D"}, "View");
        },
        [] { PressKey(Key::DELETE, "View"); },
    };
    for (const auto& action : actions) {
        view.emplace("View", menu,
                     ViewHandlers{.command = destroy, .close = destroy, .area = {.key = destroy}});
        view->Place({100, 100, 300, 200});
        view->Show();
        action();
        EXPECT_FALSE(IsOpen("View"));
    }
    // The view is gone from the press of DELETE on, and the release that follows must not end up
    // with the main window.
    EXPECT_THAT(keys, IsEmpty());
}

TEST(Ids, OfDifferentEnumsDiffer) {
    enum class First { A };
    enum class Second { A };
    enum { kPlain };
    // Both enumerators are 0, so an Id has to compare the enum's type as well as the number.
    EXPECT_NE(Id(First::A), Id(Second::A));
    EXPECT_NE(Id(kPlain), kNoId);
    EXPECT_EQ(Id(kPlain + 1).As<int>(), 1);
    EXPECT_EQ(Id(First::A).As<First>(), First::A);
    EXPECT_EQ(Id(First::A).As<Second>(), std::nullopt);
}

}  // namespace
}  // namespace qz::ui
