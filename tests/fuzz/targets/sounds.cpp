/*
 * Feeds arbitrary bytes to the wave, MIDI and playlist readers, starting from small sample files;
 * a reader may refuse its input, but must not crash, give a negative length or name an entry that
 * does not exist.
 */
#include <gtest/gtest.h>

#include "fuzz/target.h"
#include "platform/media/midi.h"
#include "platform/media/playlist.h"
#include "platform/media/sound.h"
#include "support/sample_sounds.h"

namespace qz::media {
namespace {

std::vector<Bytes> WaveSamples() {
    // 48 bytes divide into whole frames: 8 of stereo 24-bit sound at 6 bytes, and 2 of six-channel
    // 32-bit sound at 24.
    const Bytes samples(48, 0x3E);
    return {WaveFile({}, samples), WaveFile({.channels = 2, .rate = kSampleRate, .bits = 24}, samples),
            WaveFile({.tag = 3, .channels = 6, .rate = kSampleRate, .bits = 32}, samples)};
}

std::vector<Bytes> PlaylistSamples() {
    const ByteSpan list =
        AsBytes("<asx><!-- a --><ref href='file://a&amp;b.wmv'/><REF HREF = \"c\\d.mp3\"></asx>");
    return {Bytes(list.begin(), list.end())};
}

void FindEntry(ByteSpan file) {
    const std::optional<Path> entry = FirstLocalEntry(file, "/no such folder");
    EXPECT_TRUE(!entry || FileExists(*entry));
}

const FuzzTargets kTargets{
    {"wav", WaveSamples, [](ByteSpan file) { std::ignore = DecodeWave(file); }},
    {"midi", [] { return std::vector<Bytes>{MidiNoteFile()}; },
     [](ByteSpan file) { EXPECT_GE(MidiLength(file).value_or(ui::Duration()).count(), 0); }},
    {"asx", PlaylistSamples, FindEntry},
};

}  // namespace
}  // namespace qz::media
