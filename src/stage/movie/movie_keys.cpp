/*
 * Finds, creates, deletes, pastes and drags the keys of one item. The functions look a key up by
 * its exact frame, and CreateMovieKey inserts in frame order, which the searches for the previous
 * and next keys rely on.
 */
#include "stage/movie/movie_keys.h"

#include <algorithm>

#include "shell/timeline_view.h"

namespace qz {

int CurrentMovieKey(const MovieItem& item, int frame) {
    // The search may report a negative index; this turns it into 0, even for an item without keys.
    return std::max(LocateMovieKey(item.keys, frame).key, 0);
}

MovieKey* MovieKeyAt(MovieItem& item, int frame) {
    const auto key = std::ranges::find(item.keys, frame, &MovieKey::frame);
    return key == item.keys.end() ? nullptr : &*key;
}

KeyEdit CreateMovieKey(MovieItem& item, int frame) {
    if (MovieKeyAt(item, frame))
        return KeyEdit::UNCHANGED;
    if (CountOf(item.keys) >= kMaxMovieKeys)
        return KeyEdit::FULL;
    const auto place =
        std::ranges::find_if(item.keys, [&](const MovieKey& key) { return key.frame > frame; });
    // Between keys at frames 10 and 30, a new key at 20 takes the number of the one at 30; after
    // the last key it takes 0.
    const int number = place == item.keys.end() ? 0 : place->number;
    MovieChannels value = InterpolateMovieItem(item, frame);
    // The curve may swing past its keys' colours, but a key holds only what the colour fields take: a file
    // gives any other channel its default.
    for (float* channel : {&value.color.r, &value.color.g, &value.color.b, &value.color.a})
        *channel = std::clamp(*channel, 0.0f, 255.0f);
    item.keys.insert(place, MovieKey{frame, number, value});
    return KeyEdit::DONE;
}

bool DeleteMovieKey(MovieItem& item, int frame) {
    const MovieKey* key = MovieKeyAt(item, frame);
    if (frame == 0 || !key)
        return false;
    item.keys.erase(item.keys.begin() + (key - item.keys.data()));
    return true;
}

KeyEdit PasteMovieKey(MovieItem& item, int frame, const MovieKey& clipboard) {
    const KeyEdit created = CreateMovieKey(item, frame);
    // Looked up after the creation, since an insertion may move the keys in memory. A key already
    // there is overwritten, so a refusal remains only for a full item.
    if (MovieKey* key = MovieKeyAt(item, frame)) {
        *key = clipboard;
        key->frame = frame;
        return KeyEdit::DONE;
    }
    return created;
}

int FindPrevMovieKeyFrame(const MovieItem& item, int frame) {
    // With keys at 0, 30 and 60, frame 60 gives 30, and so does frame 45.
    for (int key = CountOf(item.keys) - 1; key >= 0; --key) {
        if (item.keys[key].frame < frame)
            return item.keys[key].frame;
    }
    return 0;
}

int FindNextMovieKeyFrame(const MovieItem& item, int frame) {
    for (const MovieKey& key : item.keys) {
        if (key.frame > frame)
            return key.frame;
    }
    return frame;
}

std::optional<int> DragMovieKey(MovieItem& item, int frame, int step, MovieKey& clipboard) {
    const MovieKey* key = MovieKeyAt(item, frame);
    const int target = ShiftedFrame(frame, step);
    if (!key || MovieKeyAt(item, target))
        return std::nullopt;
    // Copied before the deletion, which invalidates the pointer.
    clipboard = *key;
    DeleteMovieKey(item, frame);
    PasteMovieKey(item, target, clipboard);
    return target;
}

}  // namespace qz
