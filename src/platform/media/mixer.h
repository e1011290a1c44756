#pragma once

#include <functional>
#include <memory>
#include <span>

#include "platform/media/sound.h"

namespace qz::media {

// The sound device: eight channels for sounds, and one piece of music. There is one at most. Where there is
// no device it takes every call all the same, and nothing plays.
class Mixer {
public:
    // Fills in the next samples, which start out silent. False when these are the last. It runs on a thread
    // of the device's.
    using Stream = std::function<bool(std::span<StereoSample>)>;

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    // A looping sound replaces the one that loops. The others take seven channels in turn, and cut off what
    // still plays there.
    void PlayWave(std::shared_ptr<const Sound> sound, bool loop = false);

    // Each of these replaces the music. False when the synthesiser refuses the file.
    bool PlayMidi(ByteSpan file);
    void PlayStream(Stream stream);

    // Until the stream has given its last samples.
    bool IsStreaming() const;
    void StopMusic();

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace qz::media
