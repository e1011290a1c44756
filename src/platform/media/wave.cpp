/*
 * Decodes a RIFF WAVE file from memory into sound at the program's own sample rate. DecodeWave
 * walks the chunks, ReadFormat checks the format chunk, and ReadSamples brings the data to 16 bits
 * and passes it through the resampler. The format has to come before the data, which cannot be
 * divided into samples without it.
 */
#include <optional>

#include "base/byte_reader.h"
#include "base/files.h"
#include "platform/media/resampler_private.h"
#include "platform/media/sound.h"

namespace qz::media {
namespace {

constexpr int kMaxChannels = 8;
constexpr int kLowestRate = 100;
constexpr int kHighestRate = 384'000;

struct WaveFormat {
    int channels = 0;
    int rate = 0;
    int sampleBytes = 0;
    bool real = false;
};

// Nothing when the fields contradict each other, or no sound has such values.
std::optional<WaveFormat> ReadFormat(ByteSpan chunk) {
    constexpr int kRealTag = 3;
    constexpr int kExtendedTag = 0xFFFE;
    constexpr int kBytesBeforeExtendedTag = 8;

    ByteReader in(chunk);
    int tag = in.U16();
    WaveFormat format{.channels = in.Count<uint16_t>(kMaxChannels), .rate = in.Count(kHighestRate)};
    in.Skip(4);  // The bytes per second follow from the rest.
    const int blockBytes = in.U16();
    const int bits = in.Count<uint16_t>(32);
    // The extended form names its real tag further on, behind 8 bytes of other fields.
    if (tag == kExtendedTag && in.Remaining() > kBytesBeforeExtendedTag) {
        in.Skip(kBytesBeforeExtendedTag);
        tag = in.U16();
    }
    // Widths are rounded up to whole bytes: 12 bits take 2 bytes, 24 take 3.
    format.sampleBytes = (bits + 7) / 8;
    format.real = tag == kRealTag && format.sampleBytes == sizeof(float);
    // This also keeps the divisors in ReadSamples above zero.
    in.Require(format.rate >= kLowestRate && bits >= 8 && format.channels > 0);
    in.Require(blockBytes == format.channels * format.sampleBytes);
    return in.Ok() ? std::optional(format) : std::nullopt;
}

// Brings one sample of any accepted width to 16 bits. A byte of 0 gives -32768, 128 gives 0 and
// 255 gives 32512; a real 1.0 gives 32767.
int16_t ReadSample(ByteReader& in, const WaveFormat& format) {
    if (format.real)
        return static_cast<int16_t>(TruncateToInt(std::clamp(in.F32(), -1.0f, 1.0f) * INT16_MAX));
    // Only samples of one byte have no sign.
    if (format.sampleBytes == 1)
        return static_cast<int16_t>((in.U8() - 128) * 256);
    // The low bytes come first, so what remains is the top two: a 24-bit sample skips one byte, a
    // 32-bit sample two.
    in.Skip(format.sampleBytes - sizeof(int16_t));
    return in.Number<int16_t>();
}

Result<Sound> ReadSamples(ByteSpan chunk, const WaveFormat& format) {
    // Only whole frames count: 10 bytes of 16-bit stereo give 2 frames.
    const int count = CountOf(chunk) / (format.channels * format.sampleBytes);
    // A low rate makes the result much longer than the chunk, so its size is checked before any
    // memory is taken.
    if (sizeof(StereoSample) * count * kSampleRate / format.rate > kMaxFileBytes)
        return FileError{FileFault::DAMAGED};

    ByteReader in(chunk);
    std::vector<int16_t> samples(static_cast<size_t>(count) * format.channels);
    for (int16_t& sample : samples)
        sample = ReadSample(in, format);

    Sound sound;
    Resampler resampler;
    const auto* plane = reinterpret_cast<const uint8_t*>(samples.data());
    resampler.Append({AV_SAMPLE_FMT_S16, format.rate, format.channels}, &plane, count, sound);
    resampler.Finish(sound);
    return sound;
}

}  // namespace

Result<Sound> DecodeWave(ByteSpan file) {
    ByteReader in(file);
    const bool isRiff = AsText(in.Take(4)) == "RIFF";
    in.Skip(4);  // Many writers get the total size wrong.
    if (!isRiff || AsText(in.Take(4)) != "WAVE")
        return FileError{FileFault::WRONG_FORMAT};

    std::optional<WaveFormat> format;
    while (in.Ok()) {
        const std::string_view id = AsText(in.Take(4));
        const ByteSpan chunk = in.Take(in.U32());
        if (id.starts_with("fmt"))
            format = ReadFormat(chunk);
        else if (id == "data" && format && in.Ok())
            return ReadSamples(chunk, *format);
        // Chunks are padded to an even length: one of 5 bytes is followed by a filler byte.
        in.Skip(chunk.size() % 2);
    }
    return FileError{FileFault::DAMAGED};
}

}  // namespace qz::media
