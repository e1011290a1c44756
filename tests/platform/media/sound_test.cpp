/*
 * Tests how wave files become Sound, and how the Mixer shares its room among sounds played at
 * once. WaveFile and ToneFile build the input, and DecodeWave turns it into pairs of left and
 * right samples at kSampleRate. The Mixer test plays such sounds and listens to the mixed result
 * through a Loudspeaker, telling them apart by their pitch.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "platform/media/mixer.h"
#include "support/loudspeaker.h"
#include "support/sample_sounds.h"

namespace qz::media {
namespace {

TEST(Wave, EveryKindOfSampleKeepsItsLevelAndItsSide) {
    // 8-bit samples are centred on 0x80, so 0xC0 gives (192 - 128) * 256 = 16384, and a single
    // channel goes to both sides. The odd byte 0x77 is no whole frame and is dropped. Floats are
    // scaled by 32767 and clamped, so 0.5 gives 16383 and -8 gives -32767. No samples make an
    // empty sound, not an error.
    const struct {
        WaveLayout layout;
        Bytes samples;
        Sound sound;
    } cases[] = {
        {{1, 1, kSampleRate, 8}, {0xC0, 0x40}, {{16384, 16384}, {-16384, -16384}}},
        {{1, 2, kSampleRate, 16}, {0, 0x40, 0, 0xE0, 0x77}, {{16384, -8192}}},
        {{1, 2, kSampleRate, 24}, {9, 0, 0x40, 9, 0, 0xE0}, {{16384, -8192}}},
        {{3, 2, kSampleRate, 32}, {0, 0, 0, 0x3F, 0, 0, 0, 0xC1}, {{16383, -32767}}},  // 0.5 and -8.
        {{7, 1, kSampleRate, 8}, {0xC0}, {{16384, 16384}}},  // A compressed format's tag is not heeded.
        {{}, {}, {}},
    };
    for (const auto& [layout, samples, sound] : cases) {
        const Result<Sound> decoded = DecodeWave(WaveFile(layout, samples));
        ASSERT_TRUE(decoded) << layout.bits;
        EXPECT_EQ(*decoded, sound) << layout.bits;
    }
}

TEST(Wave, AnotherRateKeepsPitchAndLength) {
    const Sound sound = *DecodeWave(ToneFile(1000, 0.5));
    // The size counts pairs of samples, so half a second is half of kSampleRate, give or take 2
    // for rounding.
    EXPECT_NEAR(sound.size(), 0.5 * kSampleRate, 2);
    EXPECT_NEAR(ToneLevel(sound, 1000), kToneAmplitude, 0.002);
}

TEST(Wave, SizesAndFieldsAreCheckedAgainstTheFile) {
    const Bytes samples(64);
    // Builds a fresh file for each case, so that one byte alone is wrong. The offsets follow the
    // layout that WaveFile writes and must change with it.
    const auto changed = [&](int offset, uint8_t value) {
        Bytes file = WaveFile({}, samples);
        file[offset] = value;
        return file;
    };
    const std::pair<const char*, Bytes> damaged[] = {
        {"no format", changed(12, 'x')},
        {"short format", changed(16, 14)},
        {"wrong block size", changed(32, 4)},
        {"chunk beyond the end", changed(43, 0xFF)},
        {"no samples", changed(50, 'x')},
        {"samples beyond the end", changed(54, 66)},
        {"no channels", WaveFile({.channels = 0}, samples)},
        {"no rate", WaveFile({.rate = 0}, samples)},
        {"half a byte", WaveFile({.channels = 2, .bits = 4}, samples)},
        {"more than memory holds", WaveFile({.rate = 100, .bits = 8}, Bytes(1 << 20))},
    };
    for (const auto& [fault, file] : damaged) {
        const Result<Sound> decoded = DecodeWave(file);
        EXPECT_TRUE(!decoded && decoded.Error().fault == FileFault::DAMAGED) << fault;
    }
    // A wrong byte in the form type means that this is no wave file at all, which is a different
    // fault from a damaged one.
    EXPECT_EQ(DecodeWave(changed(8, 'x')).Error().fault, FileFault::WRONG_FORMAT);
}

TEST(Mixer, TheEighthSoundCutsOffTheFirstAndOnlyALoopReplacesALoop) {
    Loudspeaker speaker;
    Mixer mixer;
    const auto play = [&](double hertz, double seconds, bool loop) {
        mixer.PlayWave(std::make_shared<Sound>(*DecodeWave(ToneFile(hertz, seconds))), loop);
    };
    // These last 0.01 seconds, so only looping can keep one audible until the test listens. The
    // second loop takes the place of the first.
    play(300, 0.01, true);
    play(400, 0.01, true);
    // Eight sounds, 1000 to 1700 Hz, each long enough not to end by itself while the test listens.
    for (int hertz = 1000; hertz <= 1700; hertz += 100)
        play(hertz, 10, false);

    speaker.Skip();
    const Sound heard = speaker.Listen(0.1);
    for (const int hertz : {300, 400, 1000, 1100, 1700})
        EXPECT_EQ(HoldsTone(heard, hertz), hertz != 300 && hertz != 1000) << hertz;
    // std::signal returns the handler that was in place, so this shows that starting audio has put
    // none of its own there.
    EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL) << "the program could no longer be ended";
}

}  // namespace
}  // namespace qz::media
