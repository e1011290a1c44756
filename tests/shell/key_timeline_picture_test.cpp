#include "shell/key_timeline_picture.h"

#include "support/scenario/scenario.h"

namespace qz {
namespace {

constexpr Rgba kBlack{0, 0, 0};
constexpr Rgba kWhite{255, 255, 255};
constexpr Rgba kYellow{255, 255, 0};
constexpr Rgba kCyan{0, 255, 255};
constexpr Rgba kGreen{0, 255, 0};
constexpr Rgba kMovieKey{0, 128, 255};

// The program only lends the text its fonts.
using MovieTimelinePicture = Scenario;

// Two items, the first with keys at frames 0 and 40, in a movie of 100 frames stopped at frame 20. At the
// start-up zoom a frame is 2.5 pixels, and frame 0 lies at x = 230; the rows are 25 pixels high from y = 28.
TEST_F(MovieTimelinePicture, RowsAreRuledInWhiteAndThePlayheadAndTheRulerFollowTheMovie) {
    MovieDocument movie;
    movie.length = 100;
    movie.items.resize(2);
    movie.items[0].keys = {{.frame = 0}, {.frame = 40}};
    const MoviePlayback stopped{.frame = 20};
    PanelPainter painter({700, 100});
    PaintMovieKeyTimeline(painter, {.origin = 230}, movie, stopped, 0);
    const Image& shown = painter.Pixels();

    // The key at frame 40 (x 330) has its box from x 333 to 339.
    EXPECT_EQ(shown.At(333, 40), kMovieKey);
    EXPECT_EQ(shown.At(339, 40), kMovieKey);
    EXPECT_EQ(shown.At(332, 40), kBlack);
    // A white line above each row, across the names too, and none in another colour below the current one.
    for (const int x : {10, 500})
        EXPECT_EQ(shown.At(x, 53), kWhite) << x;
    // The playhead at frame 20 (x 280) shows as a line even while the movie stands, and its box on the
    // current item's row lies right of that line.
    EXPECT_EQ(shown.At(281, 90), kCyan);
    EXPECT_EQ(shown.At(282, 40), kYellow);
    EXPECT_EQ(shown.At(290, 40), kYellow);
    // The end at frame 100 (x 480); the ruler marks 60 (x 380) and nothing beyond the end.
    EXPECT_EQ(shown.At(483, 90), kGreen);
    EXPECT_EQ(shown.At(383, 26), kWhite);
    EXPECT_EQ(shown.At(533, 26), kBlack);

    // Playing, the box is gone and the line stays.
    const MoviePlayback playing{.frame = 20, .state = MOVIE_PLAYING};
    PanelPainter again({700, 100});
    PaintMovieKeyTimeline(again, {.origin = 230}, movie, playing, 0);
    EXPECT_EQ(again.Pixels().At(281, 90), kCyan);
    EXPECT_EQ(again.Pixels().At(290, 40), kBlack);
}

}  // namespace
}  // namespace qz
