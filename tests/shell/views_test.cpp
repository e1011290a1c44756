/*
 * Checks how the view windows share drawing turns, stand apart, fit a model, draw their grid and
 * keep their underlays, and how the main window holds its shape and pan. The choice of the next
 * view is tested on a bare table; the rest runs the program through a scenario, with menus, clicks
 * and drags. The window tests start in the ボーン sub-mode, and look views up in the shared Views()
 * table by projection.
 */
#include "shell/views.h"

#include "app/mode_switch.h"
#include "render/capture.h"
#include "render/frame_pass.h"
#include "shell/default_layout.h"
#include "shell/guides.h"
#include "shell/underlays.h"
#include "support/pixels.h"
#include "support/sample_models.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using testing::ElementsAre;

bool Overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

void ExpectApartAndWithin(const std::vector<Rect>& frames, Rect area) {
    for (size_t i = 0; i < frames.size(); ++i) {
        const Rect frame = frames[i];
        EXPECT_TRUE(frame.x >= area.x && frame.y >= area.y && frame.x + frame.width <= area.x + area.width &&
                    frame.y + frame.height <= area.y + area.height)
            << i;
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(frame, frames[j])) << i << " and " << j;
    }
}

// The redraw flags are set once and still yield nine turns, so choosing a view does not clear its
// flag. From the third turn on, the active view 2 has every other turn, and 0 and 1 alternate in
// between.
TEST(ViewChoice, EveryWaitingViewGetsItsTurnAndTheActiveOneMost) {
    ViewTable table{.active = 2};
    EXPECT_EQ(ChooseViewToDraw(table), std::nullopt);
    for (int view = 0; view < 3; ++view)
        table.views[view].redraw = true;
    std::vector<int> turns;
    while (turns.size() < 9)
        turns.push_back(*ChooseViewToDraw(table));
    EXPECT_THAT(turns, ElementsAre(2, 2, 2, 0, 2, 1, 2, 0, 2));
}

class ViewWindows : public Scenario {
protected:
    void SetUp() override {
        Scenario::SetUp();
        EnterEditor("３Ｄモデル", "ボーン");
    }

    // The projection's value doubles as the index into the table.
    static View& ViewOf(ViewProjection projection) { return Views().views[static_cast<int>(projection)]; }
};

TEST_F(ViewWindows, OpenClearOfEachOtherAndShowNoPerspectiveWorld) {
    ExpectApartAndWithin({Frame("編集モード"), Frame("Front"), Frame("Top"), Frame("Side")},
                         MainWindow().ClientRectOnScreen());
    Open(SquareModel({0, 8, 0}, 500));
    // At this zoom the grid's lines crowd into two bands along the axes; the lit square would fill the view.
    const Image front = Look("Front");
    const auto isGrid = [](Rgba pixel) { return pixel == Rgba{112, 112, 112} || pixel == Rgba{80, 80, 80}; };
    // Counts what is neither background nor grid. The limit equals ten full rows of pixels, far
    // less than a lit square across the view would give.
    const auto other = std::ranges::count_if(
        front.pixels, [&](Rgba pixel) { return pixel != kBackground && !isGrid(pixel); });
    EXPECT_LT(other, ViewOf(PROJ_FRONT).clientSize.width * 10);

    DestroyViewWindows();
    EXPECT_FALSE(IsOpen("Front"));
}

TEST_F(ViewWindows, AnOpenedModelFillsEachOfThemAndFollowsTheMiddleButton) {
    PolyModel model;
    AddFace(model, {{10, 20, 30}, {12, 21, 130}, {11, 60, 31}});
    Open(model);
    for (const auto& [projection, title] :
         {std::pair{PROJ_FRONT, "Front"}, {PROJ_TOP, "Top"}, {PROJ_SIDE, "Side"}}) {
        SCOPED_TRACE(title);
        const View& view = ViewOf(projection);
        const Point low = OrthoToScreen(view, {10, 20, 30});
        const Point high = OrthoToScreen(view, {12, 60, 130});
        // Screen y runs downwards, so the model's high corner has the smaller y. The nearer margin
        // is 12 pixels, and corners whose sums equal the client size mean that the model is
        // centred.
        EXPECT_NEAR(std::min(low.x, high.y), 12, 1);
        EXPECT_NEAR(low.x + high.x, view.clientSize.width, 3);
        EXPECT_NEAR(low.y + high.y, view.clientSize.height, 3);

        Drag(MouseButton::MIDDLE, {50, 50}, {70, 40}, title);
        const Point moved = OrthoToScreen(view, {10, 20, 30});
        EXPECT_NEAR(moved.x - low.x, 20, 1);
        EXPECT_NEAR(moved.y - low.y, -10, 1);

        // Fitting again must undo the drag exactly, hence no tolerance here.
        ChooseMenu({"View", "フィット(F)"}, title);
        EXPECT_EQ(OrthoToScreen(view, {10, 20, 30}), low);
    }
    // The model's centre is (11, 40, 80); the main view does not take it over from the fits of the
    // other three.
    EXPECT_THAT(MainView().pan, IsAt(0, 8, 0));
}

TEST_F(ViewWindows, TheGridMarksTheUnitsAndTheAxes) {
    View& front = ViewOf(PROJ_FRONT);
    front.pan = {1, 0, 0};
    // RenderScene gets only a size and an overlay function, so the view to draw is named in the
    // shared table first.
    Views().drawn = static_cast<int>(PROJ_FRONT);
    RenderScene(CurrentScene(),
                {.viewSize = front.clientSize, .drawsWorld = false, .drawOverlay = DrawOrthoGrid});
    const Image picture = ReadBackBuffer();
    // With the pan at x = 1, the middle column is the line of unit 1 and the axis lies ten pixels
    // to its left. Five pixels down keeps the samples off a horizontal line.
    const Point middle{front.clientSize.width / 2, front.clientSize.height / 2 + 5};
    EXPECT_THAT(picture.At(middle.x - 10, middle.y), IsColor(80, 80, 80));
    EXPECT_THAT(picture.At(middle.x, middle.y), IsColor(112, 112, 112));
    EXPECT_EQ(picture.At(middle.x + 5, middle.y), kBackground);
}

TEST_F(ViewWindows, AnUnderlayIsKeptUntilAnotherLoads) {
    ChooseMenu({"View", "下絵"}, "Side");
    // The answer has to be waiting before the click that asks for a path. The menu was opened from
    // Side, yet the picture goes to the view whose button is clicked, Top.
    boxes->AnswerPath(PutImage("sketch.png", {1, 2, 3}));
    Click("Top");
    EXPECT_EQ(VisibleUnderlay(PROJ_TOP), nullptr);
    Click("表示");
    // A file that is no picture brings up a message, so two answers are queued. The 8 x 8 sketch
    // must survive the failed load.
    boxes->AnswerPath(folder.Put("broken.png", "nonsense"));
    boxes->AnswerOk();
    Click("Top");
    ASSERT_NE(VisibleUnderlay(PROJ_TOP), nullptr);
    EXPECT_EQ(GetImageSlotSize(*VisibleUnderlay(PROJ_TOP)), (Size{8, 8}));
    EXPECT_EQ(VisibleUnderlay(PROJ_FRONT), nullptr);
}

using MainWindowShape = Scenario;

TEST_F(MainWindowShape, TheHeightFollowsTheWidthOnceItIsNotMaximised) {
    Resize({794, 300});
    // Asked for 300 or 400, the height comes out as 644, since the width of 794 alone decides it.
    // The wait allows for a correction that comes after the resize.
    EXPECT_TRUE(WaitUntil([] { return Frame().height == 644; }));
    Resize({794, 400});
    EXPECT_TRUE(WaitUntil([] { return Frame().height == 644; }));
    EXPECT_EQ(Look().size, MainView().clientSize);
}

TEST_F(MainWindowShape, TheLogicalScreenIsPannedNoFartherThanTheDesktop) {
    SwitchMode(MODE_EFFECT);
    MainView().pan = {};
    Drag(MouseButton::MIDDLE, {900, 500}, {100, 518});
    // The drag is (-800, 18): x stops at its limit of -319, while y, still within bounds, follows
    // in full.
    EXPECT_THAT(MainView().pan, IsAt(-319, 18));
    EXPECT_THAT(Look().At(900, 800), IsColor(0, 0, 0));
}

}  // namespace
}  // namespace qz
