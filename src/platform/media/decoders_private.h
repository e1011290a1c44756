#pragma once

#include <cstdint>

#include "platform/media/image_files.h"

namespace qz::media {

static_assert(sizeof(Rgba) == 4, "The libraries read and write the pixels as plain bytes.");

inline bool IsAcceptedSize(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide;
}

Result<Image> DecodePng(ByteSpan file);
Result<Image> DecodeJpeg(ByteSpan file);
Result<Image> DecodeBmp(ByteSpan file);
Result<Image> DecodeTga(ByteSpan file);
Result<Image> DecodePpm(ByteSpan file);
Result<Image> DecodeDds(ByteSpan file);

}  // namespace qz::media
