/*
 * Builds WAV and MIDI files in memory. ToneFile computes samples and hands them to WaveFile, which
 * puts the chunks around them.
 */
#include "support/sample_sounds.h"

#include <cmath>
#include <numbers>

#include "base/byte_writer.h"
#include "base/numbers.h"

namespace qz {

Bytes WaveFile(const WaveLayout& layout, ByteSpan samples) {
    using namespace std::string_view_literals;
    // The bytes that all channels take together for one moment: 4 for 16-bit stereo.
    const int blockBytes = layout.channels * layout.bits / 8;
    ByteWriter out;
    out.Raw(AsBytes("RIFF"));
    // The RIFF size leaves out the first 8 bytes of the file. What follows, apart from the
    // samples, is 28 bytes up to the end of the format, 14 of LIST and 8 of the data header.
    out.I32(50 + CountOf(samples));
    out.Raw(AsBytes("WAVEfmt \x10\0\0\0"sv));
    out.U16(layout.tag);
    out.U16(layout.channels);
    out.I32(layout.rate);
    out.I32(layout.rate * blockBytes);
    out.U16(blockBytes);
    out.U16(layout.bits);
    // The chunk gives its size as 5; the zero after "INFO!" is padding to an even offset and is
    // not counted.
    out.Raw(AsBytes("LIST\5\0\0\0INFO!\0data"sv));
    out.I32(CountOf(samples));
    out.Raw(samples);
    return *out.Finish();
}

Bytes ToneFile(double hertz, double seconds) {
    const WaveLayout layout;
    ByteWriter out;
    for (int i = 0; i < seconds * layout.rate; ++i) {
        const double level = kToneAmplitude * std::sin(2 * std::numbers::pi * hertz * i / layout.rate);
        out.Number(static_cast<int16_t>(TruncateToInt(level * INT16_MAX)));
    }
    return WaveFile(layout, *out.Finish());
}

Bytes MidiNoteFile() {
    using namespace std::string_view_literals;
    // 0x30 is 48 ticks, a quarter of a second, and note 0x45 is 69, the A of 440 Hz.
    const ByteSpan file = AsBytes(
        "MThd\0\0\0\6\0\0\0\1\0\x60"  // One track, at 192 ticks a second.
        "MTrk\0\0\0\x0F"
        "\0\xC0\x4F"  // An ocarina, whose sound is nearly a pure tone.
        "\x30\x90\x45\x7F"
        "\x30\x80\x45\0"
        "\0\xFF\x2F\0"sv);
    return {file.begin(), file.end()};
}

}  // namespace qz
