#pragma once

#include <memory>

#include "base/paths.h"
#include "platform/image.h"
#include "platform/media/mixer.h"

namespace qz::media {

// A MIDI, AVI, MPG, WMV, MP3 or WAV file, or the first local entry of an ASX list, while it plays. Its sound
// is the mixer's music, so there is one at most. Nothing but files on this machine is ever opened.
class Clip {
public:
    enum class Use { SOUND_ONLY, WITH_PICTURE };

    // Starts at once. The mixer must outlive it.
    Clip(const Path& path, Use use, Mixer& mixer);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    ~Clip();

    // False for a file that can't be played, which has ended from the start.
    bool Started() const;

    // Catches up with the program's clock. False once the clip has ended.
    bool Advance();

    // Empty when it has none.
    const Image& Picture() const;

private:
    struct Playing;
    std::unique_ptr<Playing> playing_;
};

}  // namespace qz::media
