#pragma once

#include <cstddef>
#include <vector>

#include "base/geometry.h"

namespace qz {

// A picture in memory: rows from the top, alpha not premultiplied.
struct Image {
    Size size;
    std::vector<Rgba> pixels;

    Image() = default;
    explicit Image(Size imageSize, Rgba fill = {})
        : size(imageSize), pixels(static_cast<size_t>(size.width) * size.height, fill) {}

    Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.width + x]; }
    const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.width + x]; }

    bool operator==(const Image&) const = default;
};

}  // namespace qz
