#pragma once

#include <algorithm>
#include <cstdlib>

#include "platform/image.h"
#include "support/matchers.h"

namespace qz {

// Allows for the rounding of lighting, filtering and blending.
MATCHER_P3(IsColor, r, g, b, "is near " + testing::PrintToString(std::tuple{r, g, b})) {
    return std::max({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b)}) <= 3;
}

inline int CountPixelsOtherThan(const Image& image, Rgba background) {
    return static_cast<int>(image.pixels.size() - std::ranges::count(image.pixels, background));
}

// The smallest rectangle around all that differs from the background; empty when nothing does.
inline Rect DrawnArea(const Image& image, Rgba background) {
    Point low{image.size.width, image.size.height};
    Point high;
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) {
            if (image.At(x, y) == background)
                continue;
            low = {std::min(low.x, x), std::min(low.y, y)};
            high = {std::max(high.x, x + 1), std::max(high.y, y + 1)};
        }
    }
    return high == Point{} ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace qz
