#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/movie.h"
#include "platform/gpu/texture.h"

namespace qz {

inline constexpr int kMaxScreenTextLines = 127;

struct ScreenTextEntry {
    std::string text;
    Point position;
    Rgba color{255, 255, 255};
    float size = 1.0f;  // 1 is 16 pixels high.
};

struct ScreenTextQueue {
    // By text and height in the display's pixels.
    using Pictures = std::map<std::pair<std::string, int>, gpu::Texture>;

    std::vector<ScreenTextEntry> lines;
    ScreenTextEntry style;  // The colour and size of the lines to come.
    Pictures pictures;      // Of the lines drawn last, which mostly come again.
};

// The line is drawn once, near the end of the next frame, with its top left at this position of the screen
// primitives. A line that finds the queue full is dropped.
void QueueScreenText(Point position, std::string_view text);

void SetScreenTextColor(Rgba color);
void SetScreenTextSize(float size);

// Queues the subtitles of a frame of the movie, however full the queue is.
void QueueMovieMessages(const MovieDocument& movie, int frame);

// Both empty the queue.
void DrawScreenText();
void DiscardScreenText();

}  // namespace qz
