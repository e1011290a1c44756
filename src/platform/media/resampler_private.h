#pragma once

#include "platform/media/ffmpeg_private.h"
#include "platform/media/sound.h"

namespace qz::media {

struct SampleLayout {
    AVSampleFormat format = AV_SAMPLE_FMT_NONE;
    int rate = 0;
    int channels = 0;

    bool operator==(const SampleLayout&) const = default;
};

// Turns samples of any layout into a Sound, piece by piece. Those that it can't convert add nothing.
class Resampler {
public:
    void Append(const SampleLayout& layout, const uint8_t* const* planes, int count, Sound& sound);
    // The last few samples are held back until this is called.
    void Finish(Sound& sound) { Append(layout_, nullptr, 0, sound); }

private:
    SampleLayout layout_;
    Owned<SwrContext> context_;
};

}  // namespace qz::media
