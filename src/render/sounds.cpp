/*
 * Loads wave files into numbered slots, one general set and one set for each model slot, and plays
 * the general ones through a single mixer. The mixer is created on first request and then kept in
 * the render state.
 */
#include "render/sounds.h"

#include "base/files.h"
#include "render/render_state.h"

namespace qz {
namespace {

Status LoadWaveFile(SoundSet& slots, int index, const Path& path) {
    if (!IsIndexOf(index, slots))
        return FileError{FileFault::CANNOT_OPEN};
    const Result<Bytes> file = ReadFile(path);
    Result<media::Sound> sound = file ? media::DecodeWave(*file) : file.Error();
    if (!sound)
        return sound.Error();
    // The slot is replaced only once decoding has succeeded, which is what keeps the old sound
    // after a failure.
    slots[index] = std::make_shared<const media::Sound>(*std::move(sound));
    return {};
}

}  // namespace

media::Mixer& SoundMixer() {
    std::optional<media::Mixer>& mixer = Rendering().sounds.mixer;
    return mixer ? *mixer : mixer.emplace();
}

Status LoadSoundSlot(int index, const Path& path) {
    // Opening the device takes a while, which would hold up a movie at its first sound.
    SoundMixer();
    return LoadWaveFile(Rendering().sounds.slots, index, path);
}

Status LoadModelSoundSlot(int modelSlot, int index, const Path& path) {
    // Only the sound's index is checked; modelSlot must already be a valid slot number.
    return LoadWaveFile(Rendering().sounds.modelSlots[modelSlot], index, path);
}

bool PlaySoundSlot(int index) {
    const SoundSet& slots = Rendering().sounds.slots;
    // The empty slot is caught before SoundMixer() is called, so a request for no sound does not
    // open the device.
    if (!IsIndexOf(index, slots) || !slots[index])
        return false;
    SoundMixer().PlayWave(slots[index]);
    return true;
}

void ReleaseSoundSlots() {
    Rendering().sounds.slots = {};
}

void ReleaseModelSoundSlots(int modelSlot) {
    Rendering().sounds.modelSlots[modelSlot] = {};
}

}  // namespace qz
