/*
 * Evaluates a movie item at a frame: its interpolated channels, its key's number, and the motion
 * it shows with the time since that began. Channels and numbers go through LocateMovieKey, while
 * motions have their own lookup, which treats frames before the first key differently.
 */
#include "model/movie.h"

#include <set>

namespace qz {
namespace {

// Before its first key a model already shows that key's motion.
int MotionNumberAt(const KeyTrack<MovieKey>& keys, int frame) {
    for (size_t key = 0; key < keys.size(); ++key) {
        // A next key on the same frame does not end this one, so the first of them holds: with
        // keys at 0, 10 and 10, frame 12 gives the second key's number.
        const bool ends = key + 1 < keys.size() && keys[key + 1].frame > keys[key].frame;
        if (keys[key].frame <= frame && (!ends || frame < keys[key + 1].frame))
            return keys[key].number;
    }
    return keys.empty() ? 0 : keys[0].number;
}

}  // namespace

std::vector<MovieItem> NewMovieItems() {
    // The empty braces give Color's own default, white, instead of the zeros that MovieChannels
    // sets.
    const MovieKey white{.value = {.color = {}}};
    const MovieKey camera{.value = {.position = {0.0f, 15.0f, -32.0f}, .cameraTarget = {0.0f, 10.0f, -5.0f}}};
    return {{.kind = MOVIE_ITEM_SCENE, .keys = {white}}, {.kind = MOVIE_ITEM_CAMERA, .keys = {camera}}};
}

KeyPosition LocateMovieKey(const KeyTrack<MovieKey>& keys, int frame) {
    for (int key = 0; key + 1 < CountOf(keys); ++key) {
        const int64_t from = keys[key].frame;
        const int64_t to = keys[key + 1].frame;
        if (from <= frame && frame < to)
            return {key, FractionOf(frame - from, to - from)};
    }
    // This also serves frames before the first key: with keys at 10 and 20, frame 5 gives key 1.
    return {CountOf(keys) - 1};
}

MovieChannels InterpolateMovieItem(const MovieItem& item, int frame) {
    return InterpolateMovieItem(item, LocateMovieKey(item.keys, frame));
}

MovieChannels InterpolateMovieItem(const MovieItem& item, KeyPosition at) {
    // Without keys the upper bound of the clamp below would be -1, under its lower bound.
    if (item.keys.empty())
        return {};
    const auto value = [&](int step) {
        // The end keys stand in for missing neighbours, so with two keys the segment from key 0
        // uses keys 0, 0, 1 and 1.
        return item.keys[std::clamp(at.key + step, 0, CountOf(item.keys) - 1)].value;
    };
    return InterpolateMembers(Segment<MovieChannels>{value(-1), value(0), value(1), value(2)}, at.fraction,
                              &MovieChannels::position, &MovieChannels::cameraTarget,
                              &MovieChannels::rotation, &MovieChannels::scale, &MovieChannels::color);
}

int MovieKeyNumber(const MovieItem& item, int frame) {
    return item.keys.empty() ? 0 : item.keys[LocateMovieKey(item.keys, frame).key].number;
}

MovieMotion MovieMotionAt(const MovieItem& item, int frame) {
    frame = std::max(frame, 0);
    const int motion = MotionNumberAt(item.keys, frame);
    // Each frame is tried once, however many keys a file puts on it.
    std::set<int, std::greater<>> starts;
    for (const MovieKey& key : item.keys) {
        if (key.frame > 0 && key.frame <= frame)
            starts.insert(key.frame);
    }
    // Goes from the latest start back to the first where the motion differs just before. With
    // motion 1 at frame 0 and motion 2 at 30 and 50, frame 60 passes over 50 and gives 30 elapsed
    // frames.
    for (const int start : starts) {
        if (MotionNumberAt(item.keys, start - 1) != motion)
            return {motion, frame - start};
    }
    return {motion, frame};
}

}  // namespace qz
