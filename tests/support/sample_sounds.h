#pragma once

#include <vector>

#include "base/bytes.h"

namespace qz {

struct WaveLayout {
    int tag = 1;
    int channels = 1;
    int rate = 22050;
    int bits = 16;
};

// A WAV file of these samples, with a chunk of odd size ahead of them.
Bytes WaveFile(const WaveLayout& layout, ByteSpan samples);

inline constexpr double kToneAmplitude = 0.125;

// A WAV file of a pure tone.
Bytes ToneFile(double hertz, double seconds);

inline constexpr double kMidiNoteHertz = 440;

// A MIDI file that rests for a quarter of a second, then holds one note for another.
Bytes MidiNoteFile();

}  // namespace qz
