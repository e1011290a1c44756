/*
 * Creates movie items and holds the numbers that users or files supply within what the movie can
 * take. The clamps accept out-of-range input and return the nearest usable value, so callers need
 * no check of their own.
 */
#include "stage/movie/movie_items.h"

#include <charconv>

#include "model/scene.h"

namespace qz {

MovieItem NewMovieItem(MovieItemKind kind) {
    MovieKey key;
    if (kind == MOVIE_ITEM_IMAGE)
        key.value = {.position = {320.0f, 240.0f, 0.0f}, .scale = {1.0f, 1.0f, 0.0f}, .color = Color{}};
    else if (kind == MOVIE_ITEM_QZA || kind == MOVIE_ITEM_QZB)
        key.value.scale = {1.0f, 1.0f, 0.0f};
    else if (kind == MOVIE_ITEM_QZP)
        key.value.scale = {1.0f, 1.0f, 1.0f};
    return {.kind = kind, .curves = {false, false, false}, .keys = {key}};
}

std::variant<int, AddRefusal> AddMovieItem(MovieDocument& movie, MovieItemKind kind) {
    // The count before the insertion becomes the new item's index. Both refusals come before
    // push_back, so they leave the movie unchanged.
    const int index = CountOf(movie.items);
    if (index >= kMaxMovieItems)
        return AddRefusal::MOVIE_IS_FULL;
    if (kind == MOVIE_ITEM_QZA && index >= kObject2DSlotCount)
        return AddRefusal::NO_OBJECT_2D_SLOT;
    movie.items.push_back(NewMovieItem(kind));
    return index;
}

int ClampMovieLength(int length) {
    return std::clamp(length, 1, kMaxMovieLength);
}

int ClampDrawInterval(int interval) {
    return std::clamp(interval, 1, kMaxDrawInterval);
}

int ClampMovieFrame(const MovieDocument& movie, int frame) {
    // The length is clamped first, because std::clamp needs an upper bound no lower than its lower
    // one. With a length of 300, frame 450 becomes 300.
    return std::clamp(frame, 0, std::clamp(movie.length, 0, kMaxMovieLength));
}

PlayRange ClampPlayRange(const MovieDocument& movie, int start, int end) {
    const int length = ClampMovieLength(movie.length);
    return {std::clamp(start, 0, length - 1), std::clamp(end, 1, length)};
}

int KeepCurrentItem(const MovieDocument& movie, int current) {
    // With five items, a current index of 7 becomes 4; an empty movie gives 0.
    return IsIndexOf(current, movie.items) ? current : std::max(CountOf(movie.items) - 1, 0);
}

std::optional<int> ReadWholeNumber(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);
    // from_chars accepts a minus sign but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    // Too many digits saturate, so a caller's clamp still lands on the near limit.
    if (error == std::errc::result_out_of_range)
        return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return value;
}

}  // namespace qz
