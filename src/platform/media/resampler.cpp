/*
 * Converts decoded samples to 16-bit stereo at `kSampleRate` and appends them to a sound. The
 * converter is kept from one call to the next, as it holds back samples that it needs for the
 * following piece.
 */
#include <algorithm>

#include "platform/media/resampler_private.h"

namespace qz::media {
namespace {

Owned<SwrContext> MakeConverter(const SampleLayout& layout) {
    AVChannelLayout from{};
    AVChannelLayout to{};
    av_channel_layout_default(&from, layout.channels);
    av_channel_layout_default(&to, 2);
    SwrContext* made = nullptr;
    swr_alloc_set_opts2(&made, &to, AV_SAMPLE_FMT_S16, kSampleRate, &from, layout.format, layout.rate, 0,
                        nullptr);
    Owned<SwrContext> context(made);
    // Left to itself, the converter would share one channel out between the two, and so make it quieter.
    constexpr double kBothAtFullVolume[] = {1.0, 1.0};
    // The matrix has to be set before `swr_init`. It has a row for each output, so a mono sample
    // of 1000 comes out as 1000 on both sides.
    if (context && layout.channels == 1)
        swr_set_matrix(context.get(), kBothAtFullVolume, 1);
    return context && swr_init(context.get()) >= 0 ? std::move(context) : nullptr;
}

}  // namespace

void Resampler::Append(const SampleLayout& layout, const uint8_t* const* planes, int count, Sound& sound) {
    if (layout != layout_) {
        layout_ = layout;
        context_ = MakeConverter(layout);
    }
    // This is an upper bound that counts what is held back, so the sound is grown by it and then
    // cut to what was made.
    const int room = context_ ? swr_get_out_samples(context_.get(), count) : 0;
    if (room <= 0)
        return;
    const size_t start = sound.size();
    sound.resize(start + room);
    auto* target = reinterpret_cast<uint8_t*>(&sound[start]);
    const int made = swr_convert(context_.get(), &target, room, const_cast<const uint8_t**>(planes), count);
    sound.resize(start + std::max(made, 0));
}

}  // namespace qz::media
