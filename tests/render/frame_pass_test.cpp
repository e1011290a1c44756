/*
 * Checks what surrounds the drawing of a scene: viewport, logical screen, hooks, fade, saving and
 * timing. The drawScene and drawOverlay hooks of the setup run inside a render pass, so the tests
 * draw and project from there and inspect the pixels afterwards. Light, fade, antialiasing and
 * clear colour are set through free functions instead and hold over several renders. The view is
 * 200 by 200 pixels unless a test changes it.
 */
#include "base/files.h"
#include "render/fade.h"
#include "render/frame_timer.h"
#include "render/logical_screen.h"
#include "render/render_fixture.h"

namespace qz {
namespace {

using namespace std::chrono_literals;
using FramePass = RenderFixture;

TEST_F(FramePass, ASquareStaysSquareAndLiesWhereItIsProjectedInAnyViewport) {
    SquareModel({1, 1, 0}, 2);
    const Rect logical = LogicalScreenRect({960, 540}, {-100, 10});
    ASSERT_EQ(logical, (Rect{60, 40, 640, 480}));
    // The height shows 20 units whatever the width. At 800 by 400 a unit is 20 pixels, so the
    // square about 1, 1 spans 380 to 460 across and 140 to 220 down. At 100 by 400 it would end at
    // 110 and is cut at 100, which leaves 70.
    const struct {
        Size view;
        std::optional<Rect> viewport;
        Rect expected;
    } cases[] = {{{800, 400}, {}, {380, 140, 80, 80}},
                 {{100, 400}, {}, {30, 140, 70, 80}},
                 {{960, 540}, logical, {356, 208, 96, 96}}};
    Vec3 corner;
    setup.drawScene = [&] { corner = ProjectToScreen({-1, 3, 0}); };
    for (const auto& [view, viewport, expected] : cases) {
        setup.viewSize = view;
        setup.worldViewport = viewport;
        EXPECT_EQ(RenderedArea(), expected);
        // ProjectToScreen counts from the viewport's corner but RenderedArea from the view's, so
        // the viewport's corner is added.
        EXPECT_NEAR(corner.x + viewport.value_or(Rect{}).x, expected.x, 0.01f);
        EXPECT_NEAR(corner.y + viewport.value_or(Rect{}).y, expected.y, 0.01f);
        // The depth is one less than the distance from the eye.
        EXPECT_NEAR(corner.z, -kFrontEye.z - 1, 0.01f);
    }

    scene->polyModels[0]->placement.scale = {99, 99, 1};
    EXPECT_EQ(RenderedArea(), logical);
    // A script may look straight down, or at the eye itself.
    for (const Vec3 eye : {Vec3{0, 9, 0}, Vec3{}})
        EXPECT_TRUE(std::isfinite(Projector({.eye = eye}, {100, 100})({1, 2, 3}).x));
}

TEST_F(FramePass, TheLogicalScreenMovesScreenDrawingAndIsFramedFromOutside) {
    setup.viewSize = {801, 600};
    setup.drawOverlay = [] { DrawScreenPoint({0, 0}, kRed); };
    EXPECT_EQ(RenderedArea(), (Rect{0, 0, 1, 1}));

    setup.logicalScreen = LogicalScreenRect(setup.viewSize, {});
    // The logical screen starts at (801 - 640) / 2 = 80, rounded down, and (600 - 480) / 2 = 60.
    // Its frame lies one pixel outside, at 79 and 59.
    EXPECT_EQ(RenderedArea(), (Rect{79, 59, 642, 482}));
    EXPECT_EQ(frame.At(80, 60), kRed);
    // The frame's corners belong to two sides but count once: 2 * (642 + 482) - 4.
    EXPECT_EQ(std::ranges::count(frame.pixels, kWhite), 2 * (641 + 481));

    SetAntialias(true);
    setup.drawOverlay = nullptr;
    Render();
    EXPECT_EQ(CountPixelsOtherThan(ReadBackBufferRect(*setup.logicalScreen), kBackground), 0);
}

// Strokes beyond the view are left out before they reach the device, but none that crosses it.
TEST_F(FramePass, StrokesThatCrossTheViewFromOutsideAreDrawnAndTheRestAreNot) {
    const struct {
        Point from, to;
        Rect drawn;
    } cases[] = {{{-50, 100}, {250, 100}, {0, 100, 200, 1}},
                 {{120, 300}, {120, -1}, {120, 0, 1, 200}},
                 {{-30, -30}, {230, 230}, {0, 0, 200, 200}},
                 {{199, 40}, {199, 41}, {199, 40, 1, 2}},
                 {{-5, 10}, {-1, 190}, {}},
                 {{10, 200}, {190, 260}, {}}};
    for (const auto& [from, to, drawn] : cases) {
        setup.drawOverlay = [&] {
            ScreenStrokes strokes;
            // A line leaves out its last pixel, as the check at 100, 66 below shows, so the point
            // added next completes it.
            strokes.AddLine(from, to, kRed);
            strokes.AddPoint(to, kGreen);
        };
        EXPECT_EQ(DrawnArea(Render(), kBackground), drawn) << from.x << "," << from.y;
    }

    // Moved by the logical screen, whose corner is not the view's.
    setup.viewSize = {801, 600};
    setup.logicalScreen = LogicalScreenRect(setup.viewSize, {});
    setup.drawOverlay = [] {
        ScreenStrokes strokes;
        strokes.AddLine({-100, 5}, {-90, 5}, kRed);
        strokes.AddLine({-90, 6}, {20, 6}, kRed);
    };
    Render();
    EXPECT_EQ(frame.At(0, 66), kRed);
    EXPECT_EQ(frame.At(99, 66), kRed);
    EXPECT_EQ(frame.At(100, 66), kBackground);
    EXPECT_EQ(frame.At(0, 65), kBackground);
}

TEST_F(FramePass, HooksDrawInTheirTurnAndKeepTheirSettingsToThemselves) {
    const auto quad = [](float x, Rgba color) {
        const auto corner = [&](float right, float up) {
            return WorldVertex{{x + right, up, 0}, color, {0, 0, -1}};
        };
        DrawQuad3D({corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)});
    };
    SquareModel({0, 0, -1}, 1);
    SetLightPosition({0, 0, 500});
    SetLightAmbient({});
    // The hook leaves a moved world, additive blending and wireframe behind. The overlay must
    // start without them, or its triangle would not be filled and its point would be elsewhere.
    setup.drawScene = [&] {
        quad(3, kRed);
        SetLightingEnabled(false);
        quad(0, kRed);
        SetWorldTransform({0, 5, 0}, {0, 0, 90});
        quad(3, kGreen);
        SetAdditiveBlend(true);
        SetFillMode(Shading::WIREFRAME);
    };
    setup.drawOverlay = [&] {
        DrawScreenTriangle({{{{0, 0}, kRed}, {{40, 0}, kRed}, {{0, 40}, kRed}}});
        DrawPoint3D({{-5, -5, 0}, kGreen});
        SetAdditiveBlend(true);
        DrawScreenQuad({{{{0, 0}, kBlue}, {{9, 0}, kBlue}, {{9, 9}, kBlue}, {{0, 9}, kBlue}}});
    };
    Render();
    EXPECT_EQ(At(3, 0), kBlack);
    // The model lies one unit nearer to the eye than the hook's quad and hides it.
    EXPECT_EQ(At(0, 0), kGroupGrey);
    // Turned by 90 degrees about z, 3 to the right becomes 3 up, and the move of 5 makes it 8.
    EXPECT_EQ(At(0, 8), kGreen);
    EXPECT_EQ(At(-5, -5), kGreen);
    EXPECT_EQ(frame.At(15, 15), kRed);
    EXPECT_EQ(frame.At(5, 5), (Rgba{255, 0, 255}));
}

TEST_F(FramePass, AFadeDarkensTheWholeViewAndStopsAtItsEnd) {
    SetAntialias(true);
    SetClearColor(kWhite);
    setup.logicalScreen = Rect{50, 50, 640, 480};
    SetFadeLevel(0.5f);
    EXPECT_THAT(Render().pixels, testing::Each(IsColor(127, 127, 127)));

    SetFadeLevel(1.0f);
    SetFadeSpeed(-0.03f);
    // 33 steps of 0.03 leave 0.01, which is not yet black; the 34th would pass 0 and stops there.
    for (int pass = 0; pass < 33; ++pass)
        AdvanceFade();
    EXPECT_NE(Render().At(9, 9), kBlack);
    AdvanceFade();
    EXPECT_EQ(CountPixelsOtherThan(Render(), kBlack), 0);
    SetFadeSpeed(0.7f);
    AdvanceFade();
    AdvanceFade();
    EXPECT_EQ(CountPixelsOtherThan(Render(), kWhite), 0);
}

TEST_F(FramePass, TheBackBufferIsSavedWholeOrInPart) {
    EXPECT_FALSE(SaveBackBuffer(folder / "nothing.BMP"));
    SquareModel({-8, 8, 0}, 2);
    Render();
    const auto saved = [&](const Path& name) { return *media::DecodeImage(*ReadFile(folder / name)); };

    ASSERT_TRUE(SaveBackBuffer(folder / "レンダリング.BMP"));
    EXPECT_EQ(saved("レンダリング.BMP"), frame);
    ASSERT_TRUE(SaveBackBufferRect(folder / "part.BMP", {-10, 30, 251, 20}));
    const Image part = saved("part.BMP");
    ASSERT_EQ(part.size, (Size{251, 20}));
    // Column 10 of the part is x 0 of the back buffer, and row 10 is y 40, just below the square.
    // What lies outside the buffer is saved black.
    EXPECT_EQ((std::array{part.At(9, 0), part.At(10, 9), part.At(10, 10), part.At(209, 0), part.At(210, 0)}),
              (std::array{kBlack, kGroupGrey, kBackground, kBackground, kBlack}));
    EXPECT_EQ(SaveBackBuffer(folder / "no folder" / "a.BMP").Error().fault, FileFault::CANNOT_WRITE);
}

TEST(FrameTimer, CountsSixtiethsOfASecondSinceTheLastReset) {
    const ui::ManualClock clock;
    ui::Sleep(10s);
    ResetFrameTimer();
    ui::Sleep(50ms);
    // 50 ms are 3 sixtieths of a second. The 10 s before the reset do not count, and taking the
    // time starts the count anew.
    EXPECT_FLOAT_EQ(TakeFrameTime(), 3.0f);
    EXPECT_EQ(TakeFrameTime(), 0.0f);
}

}  // namespace
}  // namespace qz
