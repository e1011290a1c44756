/*
 * Collects lines of text during a frame and draws them in one pass, which then empties the queue.
 * Setting the colour or size affects only lines queued later, since each ordinary line copies the
 * style when it is added. Movie messages use their own size and the default colour instead.
 * Rendered pictures are kept from one draw to the next, so text that stays on screen is not
 * rendered again.
 */
#include "render/screen_text.h"

#include "base/text.h"
#include "platform/ui/text_image.h"
#include "render/primitives.h"
#include "render/render_state.h"

namespace qz {
namespace {

constexpr int kLineHeight = 16;
constexpr float kMessageSize = 2.0f;
constexpr int kMessageTop = 430;

// Moves the line's picture from those of the last frame to those of this one, or makes it.
const gpu::Texture& PictureOf(const ScreenTextEntry& line, ScreenTextQueue::Pictures& previous) {
    ScreenTextQueue::Pictures& pictures = Rendering().text.pictures;
    // The logical height is cut to a whole number before scaling: size 1.5 gives 24, and a pixel
    // ratio of 2 makes that 48.
    const int height = TruncateToInt(std::trunc(line.size * kLineHeight) * Rendering().pass.pixelRatio);
    const std::pair key{line.text, height};
    // Extracting a missing key gives an empty node, and inserting that does nothing. A second
    // equal line in the same frame therefore finds the picture already moved here.
    pictures.insert(previous.extract(key));
    const auto [entry, isNew] = pictures.try_emplace(key);
    if (isNew)
        entry->second = gpu::Texture(ui::RenderText(line.text, height), gpu::Texture::Levels::ONE);
    return entry->second;
}

}  // namespace

void QueueScreenText(Point position, std::string_view text) {
    ScreenTextQueue& queue = Rendering().text;
    if (CountOf(queue.lines) < kMaxScreenTextLines)
        queue.lines.push_back({CutToField(text, kLongField), position, queue.style.color, queue.style.size});
}

void SetScreenTextColor(Rgba color) {
    Rendering().text.style.color = color;
}

void SetScreenTextSize(float size) {
    Rendering().text.style.size = size;
}

void QueueMovieMessages(const MovieDocument& movie, int frame) {
    for (const MovieItem& item : movie.items) {
        const int number = MovieKeyNumber(item, frame);
        if (item.kind != MOVIE_ITEM_MESSAGE || !IsIndexOf(number, movie.messages))
            continue;
        // In this font each byte of code page 932 is half a line's height wide.
        const std::string& text = movie.messages[number];
        // Ten bytes make 10 * 16 * 2 / 2 = 160 units, and half of what is left of the screen's
        // width becomes the left margin.
        const int width = TruncateToInt(Cp932Length(text) * kLineHeight * kMessageSize / 2);
        Rendering().text.lines.push_back({.text = text,
                                          .position = {(kLogicalScreen.width - width) / 2, kMessageTop},
                                          .size = kMessageSize});
    }
}

void DrawScreenText() {
    ScreenTextQueue& queue = Rendering().text;
    // Pictures that no line claims stay in this local map and are freed on return, so the cache
    // never outgrows one draw.
    ScreenTextQueue::Pictures previous = std::exchange(queue.pictures, {});
    for (const ScreenTextEntry& line : queue.lines) {
        const Vec2 corner = ScreenToView(line.position);
        gpu::DrawTexels(PictureOf(line, previous), corner.x, corner.y, line.color);
    }
    queue.lines.clear();
}

void DiscardScreenText() {
    Rendering().text.lines.clear();
}

}  // namespace qz
