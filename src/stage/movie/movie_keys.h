#pragma once

#include <optional>

#include "model/movie.h"

// The keys of one movie item, edited at a frame. An item's keys stay ordered by frame, and the first lies at
// frame 0.
namespace qz {

// The key that holds the frame: the one the dialogs show and the drags change.
int CurrentMovieKey(const MovieItem& item, int frame);

// The key that lies exactly at the frame, or null.
MovieKey* MovieKeyAt(MovieItem& item, int frame);

enum class KeyEdit { DONE, UNCHANGED, FULL };

// A new key at the frame with what the item shows there, numbered like the key it comes before. Nothing
// changes where a key lies already or the item holds its most keys.
KeyEdit CreateMovieKey(MovieItem& item, int frame);

// The key at frame 0 stays.
bool DeleteMovieKey(MovieItem& item, int frame);

// The key put at the frame is the clipboard's, moved there.
KeyEdit PasteMovieKey(MovieItem& item, int frame, const MovieKey& clipboard);

// The frame of the nearest key before, or 0; of the nearest after, or the frame itself.
int FindPrevMovieKeyFrame(const MovieItem& item, int frame);
int FindNextMovieKeyFrame(const MovieItem& item, int frame);

// Moves the key at the frame by `step` frames, as a cut and a paste would: the key at frame 0 leaves a copy
// behind. The frame that the key went to, or nothing when there was no key or another lies there.
std::optional<int> DragMovieKey(MovieItem& item, int frame, int step, MovieKey& clipboard);

}  // namespace qz
