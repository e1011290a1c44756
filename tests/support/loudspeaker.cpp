#include "support/loudspeaker.h"

#include <algorithm>
#include <chrono>
#include <complex>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <thread>

#include <gtest/gtest.h>

#include "base/files.h"

namespace qz {
namespace {

using namespace std::chrono_literals;
using media::kSampleRate;
using media::StereoSample;

constexpr const char* kOutput = "sound.raw";

}  // namespace

Loudspeaker::Loudspeaker() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", folder_.Put(kOutput, "").c_str(), 1);
}

Loudspeaker::~Loudspeaker() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

media::Sound Loudspeaker::Listen(double seconds) {
    const auto played = [&] { return file_size(folder_ / kOutput) / sizeof(StereoSample); };
    const double wanted = played() + seconds * kSampleRate;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (played() < wanted && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    EXPECT_GE(played(), wanted) << "the sound device is not open";

    const Bytes output = *ReadFile(folder_ / kOutput);
    media::Sound sound(output.size() / sizeof(StereoSample) - heard_);
    if (!sound.empty())
        std::memcpy(sound.data(), &output[heard_ * sizeof(StereoSample)], std::span(sound).size_bytes());
    heard_ += sound.size();
    return sound;
}

bool Loudspeaker::AwaitTone(double hertz) {
    // The device plays on in real time while the program gets ready to play, which can take seconds on a busy
    // machine. What came before the last second is not looked at again, so that waiting long costs little.
    constexpr size_t kPatience = size_t{60} * kSampleRate;
    constexpr size_t kLookBack = kSampleRate;
    for (media::Sound sound; sound.size() < kPatience;) {
        const media::Sound more = Listen(0.05);
        sound.insert(sound.end(), more.begin(), more.end());
        const size_t fresh = std::min(sound.size(), more.size() + kLookBack);
        if (more.empty() || HoldsTone(std::span(sound).last(fresh), hertz))
            return !more.empty();
    }
    return false;
}

double ToneLevel(std::span<const StereoSample> sound, double hertz) {
    // Long enough to tell tones apart that differ by a hundred hertz.
    constexpr size_t kWindow = kSampleRate / 20;
    double loudest = 0;
    for (size_t start = 0; start + kWindow <= sound.size(); start += kWindow / 2) {
        std::complex<double> sum;
        for (size_t i = 0; i < kWindow; ++i)
            sum +=
                1.0 * sound[start + i].left * std::polar(1.0, 2 * std::numbers::pi * hertz * i / kSampleRate);
        loudest = std::max(loudest, std::abs(sum) * 2 / kWindow / INT16_MAX);
    }
    return loudest;
}

}  // namespace qz
