/*
 * Draws queued text and movie messages through the fixture and compares the frame with what
 * ui::RenderText gives for the same string, pixel by pixel or by the box around its ink. Colour
 * and size belong to a line from the moment it is queued, and the next Render uses the queue up.
 */
#include "render/screen_text.h"

#include "platform/ui/text_image.h"
#include "render/render_fixture.h"

namespace qz {
namespace {

using ScreenText = RenderFixture;

// Where the glyphs of a text come to lie when its top left is at this position.
Rect InkOf(std::string_view text, int height, Point position) {
    Image image = ui::RenderText(text, height);
    // Partly covered pixels count as ink too, so the box reaches the faintest edge of the glyphs.
    for (Rgba& pixel : image.pixels)
        pixel = pixel.a > 0 ? kWhite : kBlack;
    const Rect ink = DrawnArea(image, kBlack);
    return {position.x + ink.x, position.y + ink.y, ink.width, ink.height};
}

MATCHER_P(IsAbout, expected, "is within a pixel of " + testing::PrintToString(expected)) {
    return std::max({std::abs(arg.x - expected.x), std::abs(arg.y - expected.y),
                     std::abs(arg.x + arg.width - expected.x - expected.width),
                     std::abs(arg.y + arg.height - expected.y - expected.height)}) <= 1;
}

TEST_F(ScreenText, ALineIsDrawnOnceTexelForPixelInItsColour) {
    SetAntialias(true);
    SetClearColor(kBlack);
    SetScreenTextColor(kGreen);
    QueueScreenText({20, 30}, "停止中 %s");
    // The queued line has to stay green; in red, the green channel compared below would be zero.
    SetScreenTextColor(kRed);
    Render();
    const Image glyphs = ui::RenderText("停止中 %s", 16);
    for (int y = 0; y < glyphs.size.height; ++y) {
        for (int x = 0; x < glyphs.size.width; ++x)
            ASSERT_NEAR(frame.At(20 + x, 30 + y).g, glyphs.At(x, y).a, 5) << x << ", " << y;
    }
    EXPECT_EQ(DrawnArea(Render(), kBlack), Rect{});
}

TEST_F(ScreenText, SizesTheLimitAndOtherViews) {
    for (const float pixelRatio : {1.0f, 2.0f}) {
        SetScreenTextSize(3);
        QueueScreenText({20, 30}, "国");
        EXPECT_THAT(DrawnArea(Render(pixelRatio), kBackground), IsAbout(InkOf("国", 48, {20, 30})));
    }

    // Lines without a size are not drawn, but they count.
    SetScreenTextSize(0);
    // These lines fill all places but one, so the line at 50, 50 takes the last and the one at
    // 100, 100 is dropped.
    for (int line = 1; line < kMaxScreenTextLines; ++line)
        QueueScreenText({0, 0}, "国");
    SetScreenTextSize(1);
    QueueScreenText({50, 50}, "国");
    QueueScreenText({100, 100}, "国");
    EXPECT_THAT(RenderedArea(), IsAbout(InkOf("国", 16, {50, 50})));

    QueueScreenText({50, 50}, "国");
    // The order matters: the other view neither draws the line nor leaves it for the main view
    // that follows.
    for (const bool isMainView : {false, true}) {
        setup.isMainView = isMainView;
        EXPECT_EQ(RenderedArea(), Rect{});
    }
}

TEST_F(ScreenText, AMoviesMessageIsCentredNearTheBottomOfTheLogicalScreen) {
    setup.viewSize = {800, 600};
    setup.logicalScreen = Rect{80, 60, 640, 480};
    setup.showsMovie = true;
    scene->movie.messages = {"", "字幕ABCDEF"};
    scene->movie.items.push_back({.kind = MOVIE_ITEM_MESSAGE, .keys = {{0, 0}, {10, 1}, {20, 15}}});
    const auto inkAt = [&](int movieFrame) {
        scene->moviePlayback.frame = movieFrame;
        Render();
        return DrawnArea(ReadBackBufferRect(*setup.logicalScreen), kBackground);
    };
    // A key holds until the next: frame 9 still has the empty message 0, frame 10 shows message 1,
    // and frame 20 asks for message 15, which does not exist.
    EXPECT_EQ(inkAt(9), Rect{});
    EXPECT_THAT(inkAt(10), IsAbout(InkOf("字幕ABCDEF", 32, {240, 430})));
    EXPECT_EQ(inkAt(20), Rect{});
}

}  // namespace
}  // namespace qz
