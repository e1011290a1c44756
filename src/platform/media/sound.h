#pragma once

#include <cstdint>
#include <vector>

#include "base/bytes.h"
#include "base/result.h"

namespace qz::media {

inline constexpr int kSampleRate = 44100;

struct StereoSample {
    int16_t left = 0;
    int16_t right = 0;

    bool operator==(const StereoSample&) const = default;
};

// At the one sample rate, whatever its file's was.
using Sound = std::vector<StereoSample>;

// Reads a WAV file. Its samples count as whole numbers whatever its format tag says, unless that is the tag
// of real numbers.
Result<Sound> DecodeWave(ByteSpan file);

}  // namespace qz::media
