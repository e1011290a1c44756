#include "platform/media/midi.h"

#include <algorithm>
#include <map>

#include "base/big_endian.h"

namespace qz::media {
namespace {

constexpr int kHighBit = 0x80;
constexpr int kMetaEvent = 0xFF;
constexpr int kEndOfTrack = 0x2F;
constexpr int kSetTempo = 0x51;
constexpr uint32_t kDefaultTempo = 500'000;

struct Timing {
    int64_t lastTick = 0;
    std::map<int64_t, uint32_t> tempos{{0, kDefaultTempo}};  // Microseconds a beat, from each tick on.
};

uint32_t TempoIn(ByteSpan data) {
    ByteReader in(data);
    const uint32_t high = in.U8();
    return high << 16 | ReadBigEndian<uint16_t>(in);
}

// Seven bits to a byte, of which all but the last have the high bit set.
uint32_t ReadVariableNumber(ByteReader& in) {
    uint32_t number = 0;
    for (int byte = kHighBit; (byte & kHighBit) != 0;) {
        byte = in.U8();
        number = number << 7 | (byte & ~kHighBit);
    }
    return number;
}

int DataBytesOf(int status) {
    constexpr int kProgramChange = 0xC;
    constexpr int kChannelPressure = 0xD;
    return status >> 4 == kProgramChange || status >> 4 == kChannelPressure ? 1 : 2;
}

bool ReadTrack(ByteSpan chunk, Timing& timing) {
    constexpr int kFirstSystemEvent = 0xF0;
    ByteReader in(chunk);
    int64_t tick = 0;
    int status = 0;
    while (in.Remaining() > 0) {
        tick += ReadVariableNumber(in);
        const int first = in.U8();
        if (first == kMetaEvent) {
            const int kind = in.U8();
            const ByteSpan data = in.Take(ReadVariableNumber(in));
            if (kind == kEndOfTrack)
                break;
            if (kind == kSetTempo)
                timing.tempos[tick] = TempoIn(data);
        } else if (first >= kFirstSystemEvent) {
            in.Skip(ReadVariableNumber(in));
        } else if (first >= kHighBit) {
            status = first;
            in.Skip(DataBytesOf(status));
        } else {
            // An event may leave out a status that is the same as the last.
            in.Require(status != 0);
            in.Skip(DataBytesOf(status) - 1);
        }
    }
    timing.lastTick = std::max(timing.lastTick, tick);
    return in.Ok();
}

ui::Duration LengthOf(const Timing& timing, int ticksPerBeat) {
    constexpr ui::Duration kLongest = std::chrono::hours(24);
    double microseconds = 0;
    int64_t from = 0;
    uint32_t tempo = 0;
    // Each tempo lasts from its tick to the next one's, and the last to the end.
    for (const auto& [tick, next] : timing.tempos) {
        microseconds += 1.0 * (tick - from) * tempo / ticksPerBeat;
        from = tick;
        tempo = next;
    }
    microseconds += 1.0 * (timing.lastTick - from) * tempo / ticksPerBeat;
    return ui::Duration(std::llround(std::min<double>(microseconds, kLongest.count())));
}

}  // namespace

std::optional<ui::Duration> MidiLength(ByteSpan file) {
    ByteReader in(file);
    in.Require(AsText(in.Take(4)) == kMidiSignature);
    ByteReader header(in.Take(ReadBigEndian<uint32_t>(in)));
    header.Skip(2);
    int tracksLeft = ReadBigEndian<uint16_t>(header);
    // A negative number would count in frames of film, which the synthesiser can't do.
    const int ticksPerBeat = ReadBigEndian<int16_t>(header);
    in.Require(ticksPerBeat > 0);

    Timing timing;
    while (in.Ok() && tracksLeft > 0) {
        const bool isTrack = AsText(in.Take(4)) == "MTrk";
        const ByteSpan chunk = in.Take(ReadBigEndian<uint32_t>(in));
        if (isTrack) {
            in.Require(ReadTrack(chunk, timing));
            --tracksLeft;
        }
    }
    if (!in.Ok() || timing.lastTick == 0)
        return std::nullopt;
    return LengthOf(timing, ticksPerBeat);
}

}  // namespace qz::media
