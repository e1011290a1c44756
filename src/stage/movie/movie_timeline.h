#pragma once

#include <optional>

#include "stage/movie/movie_items.h"

// The movie's key timeline, and the small dialog of its manipulation modes.
namespace qz {

void OpenMovieTimeline();
void OpenMovieToolDialog();

// The play range that the timeline's fields hold; nothing when either is no number.
std::optional<PlayRange> ReadTimelineRange();

// Key commands on the current item at the current frame. A full item is refused with a message.
void CreateCurrentMovieKey();
void PasteCurrentMovieKey();

}  // namespace qz
