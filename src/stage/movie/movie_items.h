#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "model/movie.h"

// What the movie editor adds, and what it keeps within bounds.
namespace qz {

inline constexpr int kMaxDrawInterval = 60;  // A recording has at least one frame a second.

// Of the kinds that the menu adds; its first key holds what a new item of that kind shows.
MovieItem NewMovieItem(MovieItemKind kind);

enum class AddRefusal { MOVIE_IS_FULL, NO_OBJECT_2D_SLOT };

// The index of the item added at the end, or why there is none.
std::variant<int, AddRefusal> AddMovieItem(MovieDocument& movie, MovieItemKind kind);

int ClampMovieLength(int length);
int ClampDrawInterval(int interval);

// Keeps the current frame within the movie and its tables.
int ClampMovieFrame(const MovieDocument& movie, int frame);

// The first and last frames of a range that the movie can play: start below end, both within the length.
struct PlayRange {
    int start = 0;
    int end = 1;
};
PlayRange ClampPlayRange(const MovieDocument& movie, int start, int end);

// An item that does not exist leaves the current one where it was, so long as that exists.
int KeepCurrentItem(const MovieDocument& movie, int current);

}  // namespace qz

namespace qz {

// A whole number that a field holds, after blanks; nothing when it starts with none.
std::optional<int> ReadWholeNumber(std::string_view text);

}  // namespace qz
