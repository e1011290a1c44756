/*
 * Checks how the movie's keys drive the scene: ApplyMovieKeys reads the playback frame, writes to
 * the models and returns the camera and the sounds to play. The tests set the frame themselves, so
 * no clock is involved. For sounds, RememberMovieKeys has to run before the frame moves on, as the
 * loop in the sound test does.
 */
#include "model/movie_timeline.h"
#include "support/matchers.h"

namespace qz {
namespace {

using testing::ElementsAre;
using testing::Pair;

MovieKey KeyAt(int frame, int number, float x = 0) {
    return {frame, number, {.position = {x, 0, 0}}};
}

TEST(Movie, AnItemHoldsItsLastKeyOutsideItsKeys) {
    // At frame 45 the spline takes 0, 16, 32 and, with no key after the last, 32 again: (0 + 144 +
    // 288 - 32) / 16 = 25. Wrapping round to the first key would give 27.
    const MovieItem item{.keys = {KeyAt(5, 0, 0), KeyAt(30, 0, 16), KeyAt(60, 7, 32)}};
    EXPECT_THAT(InterpolateMovieItem(item, 30).position, IsAt(16, 0));
    EXPECT_THAT(InterpolateMovieItem(item, 45).position, IsAt(25, 0));
    // Before the first key the item shows its last key as well, not its first.
    for (const int frame : {0, 60, 500}) {
        EXPECT_THAT(InterpolateMovieItem(item, frame).position, IsAt(32, 0));
        EXPECT_EQ(MovieKeyNumber(item, frame), 7);
    }
}

TEST(Movie, AMotionLoopsAndStartsAnewWhereTheKeysChangeIt) {
    Scene scene;
    // The key at 10 repeats motion 0 and so does not restart it: frame 29 is 29 - 20 = 9, not 19.
    // The key at 50 names a motion that the model lacks, which gives motion 0, counted from 50.
    scene.movie.items.push_back(
        {.kind = MOVIE_ITEM_QZP, .keys = {KeyAt(0, 0), KeyAt(10, 0), KeyAt(30, 1, 8), KeyAt(50, 99)}});
    PolyModel& model = scene.polyModels[2].emplace();
    model.motions = {{.length = 20}, {.length = 60}};
    const auto shownAt = [&](int frame) {
        scene.moviePlayback.frame = frame;
        ApplyMovieKeys(scene);
        return std::pair(model.playhead.motion, model.playhead.frame);
    };
    for (const MoviePlayState state : {MOVIE_STOPPED, MOVIE_PLAYING}) {
        scene.moviePlayback.state = state;
        EXPECT_THAT(shownAt(19), Pair(0, 19));
        EXPECT_THAT(shownAt(29), Pair(0, 9));
        EXPECT_THAT(shownAt(53), Pair(0, 3));
        // This frame comes last because the position below is read from the model as this call
        // left it.
        EXPECT_THAT(shownAt(30), Pair(1, 0));
        EXPECT_THAT(model.placement.position, IsAt(8, 0));
        EXPECT_THAT(ApplyMovieKeys(scene).camera->eye, IsAt(0, 15, -32));
    }
}

TEST(Movie, FlatModelsTakeTheFlatChannels) {
    Scene scene;
    // A flat model takes x and y of the position and scale, and z of the rotation, here 6.
    const MovieKey key{.value = {.position = {1, 2, 3}, .rotation = {4, 5, 6}, .scale = {7, 8, 9}}};
    scene.movie.items = {{.kind = MOVIE_ITEM_QZA, .keys = {key}}, {.kind = MOVIE_ITEM_QZB, .keys = {key}}};
    // The items added here have no object in their slots, and applying the keys must get past
    // them.
    scene.movie.items.resize(kMaxMovieItems, {.kind = MOVIE_ITEM_QZA});
    scene.objects2D[0].emplace();
    scene.boneModels2D[1].emplace();
    ApplyMovieKeys(scene);
    EXPECT_THAT(scene.objects2D[0]->position, IsAt(1, 2));
    EXPECT_EQ(scene.boneModels2D[1]->placement, (Transform2D{{1, 2}, 6, {7, 8}}));
}

TEST(Movie, EachSoundKeySoundsOnceWhilePlaying) {
    Scene scene;
    scene.movie.items.push_back({.kind = MOVIE_ITEM_SOUND, .keys = {KeyAt(0, 3), KeyAt(5, 4)}});
    MoviePlayback& playback = scene.moviePlayback;
    const auto heard = [&](MoviePlayState state) {
        std::vector<std::pair<int, int>> sounds;
        // The playback is reset for each run. The frame is raised before the keys are applied, so
        // frame 0 itself is not applied and the sound keyed there is heard at frame 1.
        for (playback = {.state = state}; playback.frame < 10;) {
            RememberMovieKeys(scene.movie, playback);
            ++playback.frame;
            for (const int sound : ApplyMovieKeys(scene).sounds)
                sounds.emplace_back(playback.frame, sound);
        }
        return sounds;
    };
    EXPECT_THAT(heard(MOVIE_PLAYING), ElementsAre(Pair(1, 3), Pair(5, 4)));
    EXPECT_THAT(heard(MOVIE_STOPPED), ElementsAre());
}

TEST(Movie, ANewMovieEmptiesTheStageAndKeepsTheChain) {
    Scene scene;
    scene.polyModels[3].emplace();
    scene.objects2D[0].emplace().shown = true;
    // The chained name is held by the playback, and NewMovie has to carry it over into the new
    // movie before the last check can hold.
    scene.moviePlayback = {.frame = 9, .state = MOVIE_PLAYING, .chain = true, .chainedMovieName = "次.QZV"};
    NewMovie(scene);
    EXPECT_FALSE(scene.polyModels[3]);
    EXPECT_FALSE(scene.objects2D[0]->shown);
    EXPECT_EQ(scene.moviePlayback.state, MOVIE_STOPPED);
    EXPECT_EQ(scene.movie.nextMovieName, "次.QZV");
}

}  // namespace
}  // namespace qz
