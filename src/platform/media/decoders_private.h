#pragma once

#include <cstdint>

#include "base/byte_reader.h"
#include "platform/media/image_files.h"

namespace qz::media {

static_assert(sizeof(Rgba) == 4, "The libraries read and write the pixels as plain bytes.");

inline bool IsAcceptedSize(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide;
}

// TGA has no signature, but its palette flag and its image type have few valid values.
inline bool MayBeTga(ByteSpan file) {
    constexpr int kRunLengthBit = 8;
    constexpr int kLastImageType = 3;
    ByteReader in(file);
    in.Skip(1);
    const int hasPalette = in.U8();
    const int imageType = in.U8() & ~kRunLengthBit;
    return hasPalette <= 1 && imageType >= 1 && imageType <= kLastImageType;
}

// Whether the file holds every pixel that its header gives, as far as the start of the file tells. A header
// that these can't make sense of is left to the decoder.
bool HoldsAllBmpPixels(ByteSpan file);
bool HoldsAllTgaPixels(ByteSpan file);

Result<Image> DecodePng(ByteSpan file);
Result<Image> DecodeJpeg(ByteSpan file);
Result<Image> DecodeBmp(ByteSpan file);
Result<Image> DecodeTga(ByteSpan file);
Result<Image> DecodePpm(ByteSpan file);
Result<Image> DecodeDds(ByteSpan file);

}  // namespace qz::media
