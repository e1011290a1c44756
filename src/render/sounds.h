#pragma once

#include <array>
#include <optional>

#include "base/paths.h"
#include "model/scene.h"
#include "platform/media/mixer.h"

// Sound effects, from WAV files. Without a sound device they load all the same, and play in silence.
namespace qz {

using SoundSet = std::array<std::shared_ptr<const media::Sound>, kMaxSounds>;

struct SoundSystem {
    std::optional<media::Mixer> mixer;
    SoundSet slots;
    std::array<SoundSet, kPolyModelSlotCount> modelSlots;
};

// Opens the device when it is first asked for.
media::Mixer& SoundMixer();

// A failure leaves the slot as it was, and is the caller's to report.
Status LoadSoundSlot(int index, const Path& path);
Status LoadModelSoundSlot(int modelSlot, int index, const Path& path);

// False for a slot that is empty or does not exist.
bool PlaySoundSlot(int index);

// These empty the slots. A sound that has started plays to its end.
void ReleaseSoundSlots();
void ReleaseModelSoundSlots(int modelSlot);

}  // namespace qz
