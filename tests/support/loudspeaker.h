#pragma once

#include <span>

#include "platform/media/sound.h"
#include "support/temp_folder.h"

namespace qz {

// Takes the place of the sound device, if it is made before the first sound is loaded or played. It plays in
// real time, whatever clock the program is on. Each call goes on from where the last one stopped.
class Loudspeaker {
public:
    Loudspeaker();
    Loudspeaker(const Loudspeaker&) = delete;
    Loudspeaker& operator=(const Loudspeaker&) = delete;
    ~Loudspeaker();

    // All that has been played, after waiting for so much more.
    media::Sound Listen(double seconds);
    // Listens until the tone has sounded. False when it has not after a generous time.
    [[nodiscard]] bool AwaitTone(double hertz);
    // Forgets what has been played, and what is on its way.
    void Skip() { Listen(0.1); }

private:
    TempFolder folder_;
    size_t heard_ = 0;
};

// How loud the tone is where it is loudest in the left channel. 1 is the loudest that a sound can be.
double ToneLevel(std::span<const media::StereoSample> sound, double hertz);

inline bool HoldsTone(std::span<const media::StereoSample> sound, double hertz) {
    return ToneLevel(sound, hertz) > 0.02;
}

}  // namespace qz
