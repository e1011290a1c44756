#pragma once

#include <span>

#include "base/bytes.h"
#include "platform/image.h"

namespace qz::media {

inline constexpr int kBitmapPixelBytes = 3;

// The pixels as BMP and AVI files hold them: blue, green and red, in rows from the bottom, each padded to a
// multiple of four bytes. The target's memory is used again.
inline void PackBitmapRows(const Image& image, Bytes& rows) {
    const auto [width, height] = image.size;
    const size_t rowBytes = (width * kBitmapPixelBytes + 3) / 4 * 4;
    rows.resize(rowBytes * height);
    for (int y = 0; y < height; ++y) {
        uint8_t* target = &rows[(height - 1 - y) * rowBytes];
        for (const Rgba pixel : std::span(&image.At(0, y), width)) {
            *target++ = pixel.b;
            *target++ = pixel.g;
            *target++ = pixel.r;
        }
    }
}

}  // namespace qz::media
