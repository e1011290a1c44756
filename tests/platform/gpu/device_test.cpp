/*
 * Draws small scenes through the GPU device and checks the pixels that come back. Most tests use
 * the fixture's Frame, which clears a 40 by 30 picture to the background, runs a drawing function
 * and reads the result. Antialiasing is a setting outside the fixture's members, so SetUp turns it
 * off before each test. Others present into real windows, count the live GPU objects or time the
 * presents, and the last runs in its own process to see an old OpenGL refused.
 */
#include "platform/gpu/device.h"

#include <cstdlib>
#include <iostream>

#include <gtest/gtest.h>

#include "platform/gpu/drawing.h"
#include "platform/ui/application.h"
#include "platform/ui/window.h"
#include "support/pixels.h"
#include "support/ui/driver.h"

namespace qz::gpu {
namespace {

using namespace std::chrono_literals;

// No shape is drawn in this colour, so a pixel that differs from it has been drawn on.
constexpr Rgba kBackground{0, 0, 64};
constexpr Rgba kRed{255, 0, 0};
constexpr Rgba kGreen{0, 255, 0};
constexpr Rgba kWhite{255, 255, 255};
constexpr State kOnScreen{.space = Space::SCREEN};
// Two triangles that share the diagonal from corner 0 to corner 2, for corners given in order
// round the box.
constexpr Index kQuad[] = {0, 1, 2, 0, 2, 3};

Vertex At(float x, float y, Rgba color = kRed, float z = 0) {
    return {.position = {x, y, z}, .color = color};
}

// Corner arguments are 0 or 1 and pick an edge: the box {4, 5, 10, 20} has corners (4, 5), (14,
// 5), (14, 25) and (4, 25), and covers columns 4 to 13 and rows 5 to 24.
void DrawBox(const State& state, Rect box, Rgba color, float z = 0) {
    const auto corner = [&](int right, int down) {
        return At(box.x + right * box.width, box.y + down * box.height, color, z);
    };
    DrawIndexed(state, std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, kQuad);
}

class Gpu : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running and prints the device's own
        // reason.
        ASSERT_EQ(device_.Failure(), std::nullopt);
        SetAntialias(false);
    }

    static Image Frame(const std::function<void()>& draw, float pixelRatio = 1) {
        BeginFrame({40, 30}, pixelRatio, kBackground);
        draw();
        return ReadFrame();
    }

private:
    // Members are built in this order and destroyed in reverse, so the application exists for as
    // long as the device does.
    ui::Application application_;
    Device device_;
};

TEST_F(Gpu, PixelCentresLieOnWholeNumbersAndALineLacksItsLastPixel) {
    // The vertices are captured by value, as the returned function runs after these parameters are
    // gone.
    const auto line = [](Vertex from, Vertex to) {
        return [=] { Draw(kOnScreen, Primitive::LINES, std::array{from, to}); };
    };
    // A line from x = 2 to 12 fills columns 2 to 11; drawn the other way it fills 3 to 12, so the
    // expected area shifts by one.
    const std::pair<std::function<void()>, Rect> cases[] = {
        {[] { Draw(kOnScreen, Primitive::POINTS, std::array{At(0, 0)}); }, {0, 0, 1, 1}},
        {[] { Draw(kOnScreen, Primitive::POINTS, std::array{At(39, 29)}); }, {39, 29, 1, 1}},
        {line(At(2, 3), At(12, 3)), {2, 3, 10, 1}},
        {line(At(12, 3), At(2, 3)), {3, 3, 10, 1}},
        {line(At(5, 3), At(5, 13)), {5, 3, 1, 10}},
        {line(At(5, 13), At(5, 3)), {5, 4, 1, 10}},
        {[] {
             DrawBox(kOnScreen, {4, 5, 10, 20}, kRed);
         },
         {4, 5, 10, 20}},
    };
    for (const auto& [draw, expected] : cases) {
        const Image frame = Frame(draw);
        // The area gives only the bounds; the count after it shows that there are no gaps inside.
        EXPECT_EQ(DrawnArea(frame, kBackground), expected);
        EXPECT_EQ(CountPixelsOtherThan(frame, kBackground), expected.width * expected.height);
    }
}

TEST_F(Gpu, AScaledDisplayGivesTheSameLogicalPixels) {
    const auto draw = [] {
        DrawBox(kOnScreen, {4, 5, 10, 20}, kRed);
        Draw(kOnScreen, Primitive::POINTS, std::array{At(30, 20, kGreen)});
        Draw(kOnScreen, Primitive::LINES, std::array{At(-5, 2, kWhite), At(50, 2, kWhite)});
    };
    // Whole pixel lists are compared, so the frame drawn at ratio 2 must also come back with as
    // many pixels as the one at 1.
    EXPECT_EQ(Frame(draw, 2).pixels, Frame(draw, 1).pixels);
}

TEST_F(Gpu, AntialiasingBlendsSlantedEdgesOnly) {
    const auto draw = [] {
        // Only the slanted edge crosses the frame, from about (37, 0) to (0, 25). It passes some
        // 37 columns and 25 rows, so it touches about 62 pixels at most, which the upper bound of
        // 70 allows for.
        Draw(kOnScreen, Primitive::TRIANGLES, std::array{At(-9, -9), At(50, -9), At(-9, 31)});
    };
    const auto blended = [](const Image& frame) {
        return std::ranges::count_if(frame.pixels, [](Rgba pixel) { return pixel.r > 0 && pixel.r < 255; });
    };
    EXPECT_EQ(blended(Frame(draw)), 0);
    SetAntialias(true);
    EXPECT_THAT(blended(Frame(draw)), testing::AllOf(testing::Gt(20), testing::Lt(70)));
}

TEST_F(Gpu, MergedDrawsKeepTheirOrderTheirStatesAndTheirDepth) {
    const Image frame = Frame([] {
        DrawBox(kOnScreen, {0, 0, 40, 10}, kRed, 0.5f);
        // A greater z lies farther away, so this box stays hidden behind the red at 0.5, while the
        // next one, at an equal depth, covers it.
        DrawBox(kOnScreen, {0, 0, 10, 10}, kGreen, 0.6f);
        DrawBox(kOnScreen, {10, 0, 10, 10}, kGreen, 0.5f);
        DrawBox({.space = Space::SCREEN, .blend = Blend::ADDITIVE}, {20, 0, 10, 10}, kGreen);
        DrawBox(kOnScreen, {30, 0, 10, 10}, {0, 255, 0, 128});
        // What has no alpha hides nothing, and what a texture was to show outlives the texture.
        DrawBox(kOnScreen, {0, 10, 10, 10}, {9, 9, 9, 0});
        Texture texture(Image({1, 1}, kGreen), Texture::Levels::ONE);
        // At 0.9 this box would be hidden if the one without alpha had left its depth of 0 behind.
        DrawBox({.texture = &texture, .space = Space::SCREEN}, {0, 10, 10, 10}, kWhite, 0.9f);
        texture = Texture(Image({1, 1}, kRed), Texture::Levels::ONE);
        DrawBox({.texture = &texture, .space = Space::SCREEN}, {10, 10, 10, 10}, kWhite);
        // More than one batch holds.
        for (int i = 0; i < 5000; ++i)
            DrawBox(kOnScreen, {i / 125, 20, 1, 10}, kWhite);
    });
    EXPECT_EQ(frame.At(5, 5), kRed);
    EXPECT_EQ(frame.At(15, 5), kGreen);
    EXPECT_EQ(frame.At(25, 5), (Rgba{255, 255, 0}));
    EXPECT_THAT(frame.At(35, 5), IsColor(127, 128, 0));
    EXPECT_EQ(frame.At(35, 5).a, 255);
    EXPECT_EQ(frame.At(5, 15), kGreen);
    EXPECT_EQ(frame.At(15, 15), kRed);
    // i / 125 runs from 0 to 39, so 40 columns of 10 pixels are white. The textured boxes add
    // none, as their white takes the texture's colour.
    EXPECT_EQ(std::ranges::count(frame.pixels, kWhite), 400);
}

// What has no texture, no highlight and no flat shading takes a shorter way to its pixels: it must end in
// the same colours as the rest.
TEST_F(Gpu, EveryKindOfDrawEndsInItsOwnColours) {
    constexpr Rgba kGrey{100, 100, 100};
    // The highlight is added to the colour: grey at 100 becomes (150, 100, 100).
    const auto shining = [](Vertex vertex) {
        vertex.specular = {50, 0, 0};
        return vertex;
    };
    const auto line = [](const State& state, Vertex from, Vertex to) {
        Draw(state, Primitive::LINES, std::array{from, to});
    };
    Texture green(Image({1, 1}, kGreen), Texture::Levels::ONE);
    const Image frame = Frame([&] {
        line(kOnScreen, At(0, 1, kGrey), At(40, 1, kGrey));
        // Pixel 20 lies halfway between the ends, where red and green are each about 127.5.
        line(kOnScreen, At(0, 5, kRed), At(40, 5, kGreen));
        Draw(kOnScreen, Primitive::POINTS, std::array{shining(At(39, 0, kGrey))});
        line(kOnScreen, shining(At(0, 3, kGrey)), shining(At(40, 3, kGrey)));
        line({.texture = &green, .space = Space::SCREEN}, At(0, 7, kWhite), At(40, 7, kWhite));
        // A flat triangle has a single colour, that of its first vertex, so it is red although the
        // other two are green.
        Draw({.space = Space::SCREEN, .flat = true}, Primitive::TRIANGLES,
             std::array{At(0, 10, kRed), At(40, 10, kGreen), At(0, 30, kGreen)});
    });
    EXPECT_EQ(frame.At(20, 1), kGrey);
    EXPECT_EQ(frame.At(20, 3), (Rgba{150, 100, 100}));
    EXPECT_THAT(frame.At(20, 5), IsColor(128, 127, 0));
    EXPECT_EQ(frame.At(20, 7), kGreen);
    EXPECT_EQ(frame.At(5, 12), kRed);
    EXPECT_EQ(frame.At(39, 0), (Rgba{150, 100, 100}));
}

TEST_F(Gpu, PresentsIntoEachWindowAndOutlivesThem) {
    ui::MainWindow main("main", {});
    main.Show();
    auto view = std::make_unique<ui::ViewWindow>("view", ui::Menu{}, ui::ViewHandlers{});
    view->Place({0, 0, 150, 150});
    view->Show();
    ui::driver::Settle();

    const auto expectShown = [](const ui::DrawingWindow& window, Rgba clearColor) {
        const Size size = window.ClientSize();
        BeginFrame(size, PixelRatio(window.DrawingSurface()), clearColor);
        DrawBox(kOnScreen, {4, 5, 10, 20}, kRed);
        Present(window.DrawingSurface());
        // The screen may show the frame some time after Present, so this waits for a match.
        EXPECT_TRUE(ui::driver::WaitUntil([&] { return ui::driver::ScreenPixels(window) == ReadFrame(); }));
        EXPECT_EQ(ReadFrame().size, size);
        // The far corner lies outside the box, so it shows that the clear reached the window's
        // full size.
        EXPECT_EQ(ReadFrame().At(size.width - 1, size.height - 1), clearColor);
    };
    for (const bool antialias : {false, true}) {
        SetAntialias(antialias);
        // The two colours swap between windows and rounds, so neither an old picture nor the other
        // window's can pass for the new one.
        expectShown(main, antialias ? kGreen : kWhite);
        expectShown(*view, antialias ? kWhite : kGreen);
    }
    view.reset();
    ui::driver::Settle();
    expectShown(main, kBackground);
}

TEST_F(Gpu, CountsTheObjectsThatItHoldsUntilTheyGo) {
    Frame([] {});  // The back buffer stays.
    const LiveObjects before = CountLiveObjects();
    {
        Texture texture(Image({2, 2}, kRed), Texture::Levels::ONE);
        const Texture empty(Image{}, Texture::Levels::ONE);
        const Texture moved(std::move(texture));
        const Buffer buffer(Primitive::POINTS, std::array{At(0, 0)});
        Frame([] {});  // Reading the frame makes framebuffers for a moment.
        // Of the three textures only one holds anything: one was moved from and one has an empty
        // image. The buffer accounts for the vertex array.
        EXPECT_EQ(CountLiveObjects(),
                  (LiveObjects{before.textures + 1, before.vertexArrays + 1, before.framebuffers}));
    }
    EXPECT_EQ(CountLiveObjects(), before);
}

TEST_F(Gpu, VerticalSyncPacesPresentsToSixtyASecond) {
    ui::MainWindow window("main", {});
    // Time moves here only when something sleeps, so exact durations can be asked for.
    const ui::ManualClock clock;
    const auto secondsFor = [&](int presents, ui::Duration work) {
        const ui::Duration start = ui::Now();
        for (int i = 0; i < presents; ++i) {
            // Only every second frame has work to do, so a late one is followed by one that can
            // catch up.
            ui::Sleep(i % 2 == 0 ? 0ms : work);
            Present(window.DrawingSurface());
        }
        return std::chrono::duration<double>(ui::Now() - start).count();
    };
    // The first present has nothing to wait for, so 61 of them span 60 intervals. The next run
    // follows directly and waits before its first too, which makes 61 intervals. Its 20 ms of work
    // overruns an interval of 16.7 ms.
    EXPECT_NEAR(secondsFor(61, 0ms), 1.0, 0.001);
    // A late frame is made up for, a pause is not.
    EXPECT_NEAR(secondsFor(61, 20ms), 1.0 + 1.0 / 60, 0.001);
    // If the pause were made up for, the presents after it would all go out without waiting.
    ui::Sleep(5s);
    EXPECT_NEAR(secondsFor(61, 0ms), 1.0, 0.001);
    SetVsync(false);
    EXPECT_EQ(secondsFor(61, 0ms), 0.0);
}

// In a process of its own, since the driver reads its settings only once.
TEST(GpuDeathTest, SaysWhyWhenOpenGlIsTooOld) {
    // This style runs the test program anew for the child, which therefore has no driver loaded by
    // earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto start = [] {
        // Both variables must be set before the application and the device are made.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        setenv("MESA_GL_VERSION_OVERRIDE", "2.1", 1);
        const ui::Application application;
        // EXPECT_EXIT matches what is written to the error stream, so "started" makes the test
        // fail.
        std::cerr << Device().Failure().value_or("started");
        std::_Exit(0);
    };
    EXPECT_EXIT(start(), testing::ExitedWithCode(0), "OpenGL 3.3");
}

}  // namespace
}  // namespace qz::gpu
