#pragma once

#include "base/numbers.h"
#include "model/vectors.h"

namespace qz {

// As 0x00RRGGBB.
inline uint32_t PackRgb(Color color) {
    return TruncateToByte(color.r) << 16 | TruncateToByte(color.g) << 8 | TruncateToByte(color.b);
}

// The colour is opaque, whatever the top byte holds.
inline Color UnpackRgb(uint32_t packed) {
    const auto channel = [&](int shift) { return static_cast<float>(packed >> shift & 0xFF); };
    return {channel(16), channel(8), channel(0)};
}

}  // namespace qz
