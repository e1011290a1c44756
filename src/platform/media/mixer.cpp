/*
 * Plays sounds and one piece of music through SDL_mixer. The constructor leaves `device_` null
 * unless the library is complete and the device opens, and the public methods test it before they
 * do anything else. Sounds are mixed straight from the caller's samples, which a `Channel` keeps
 * alive. Music is either a loaded MIDI piece or a stream that the device's thread pulls from, and
 * starting either goes through `StopMusic` first.
 */
#include "platform/media/mixer.h"

#include <algorithm>
#include <array>
#include <atomic>

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/numbers.h"
#include "platform/shared_library_private.h"

namespace qz::media {
namespace {

constexpr int kChannelCount = 8;
constexpr int kLoopingChannel = 0;
constexpr int kSamplesPerBuffer = 1024;
constexpr int kForever = -1;

struct SdlMixer : SharedLibrary {
    SdlMixer() : SharedLibrary("libSDL2_mixer-2.0.so.0") {}

    QZ_IMPORT(SDL_Quit);
    QZ_IMPORT(SDL_RWFromConstMem);
    QZ_IMPORT(SDL_SetHint);
    QZ_IMPORT(Mix_AllocateChannels);
    QZ_IMPORT(Mix_CloseAudio);
    QZ_IMPORT(Mix_FreeMusic);
    QZ_IMPORT(Mix_HaltChannel);
    QZ_IMPORT(Mix_HaltMusic);
    QZ_IMPORT(Mix_HookMusic);
    QZ_IMPORT(Mix_LoadMUSType_RW);
    QZ_IMPORT(Mix_OpenAudioDevice);
    QZ_IMPORT(Mix_PlayChannelTimed);
    QZ_IMPORT(Mix_PlayMusic);
    QZ_IMPORT(Mix_Quit);
};

const SdlMixer& Sdl() {
    return Loaded<SdlMixer>();
}

struct MusicDeleter {
    void operator()(Mix_Music* music) const { Sdl().Mix_FreeMusic(music); }
};

struct Channel {
    std::shared_ptr<const Sound> sound;
    Mix_Chunk chunk{};
};

}  // namespace

struct Mixer::Device {
    std::array<Channel, kChannelCount> channels;
    // Runs from 1 to 7, as channel 0 is kept for the looping sound.
    int lastOneShot = 1;
    // The last piece stays loaded, as loading brings in the instruments too and would hold up each repeat.
    Bytes midiFile;
    std::unique_ptr<Mix_Music, MusicDeleter> midi;
    Stream stream;
    std::atomic<bool> streaming = false;
};

Mixer::Mixer() {
    if (!Sdl().IsComplete())
        return;
    // The library would otherwise swallow the signals that are meant to end the program.
    Sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The last zero forbids a different format, so the buffers hold 16-bit stereo and can be
    // viewed as `StereoSample`.
    if (Sdl().Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kSamplesPerBuffer, nullptr, 0) != 0) {
        // Opening may already have started SDL's audio, and the destructor does nothing without a
        // device.
        Sdl().SDL_Quit();
        return;
    }
    Sdl().Mix_AllocateChannels(kChannelCount);
    device_ = std::make_unique<Device>();
}

Mixer::~Mixer() {
    if (!device_)
        return;
    StopMusic();
    // A piece has to be freed while the mixer is still open. The rest of the device goes after
    // this body, once no thread reads its samples.
    device_->midi.reset();
    Sdl().Mix_CloseAudio();
    Sdl().Mix_Quit();
    Sdl().SDL_Quit();
}

void Mixer::PlayWave(std::shared_ptr<const Sound> sound, bool loop) {
    if (!device_)
        return;
    // From 1 this gives 2, and from 7 it gives 1 again.
    if (!loop)
        device_->lastOneShot = device_->lastOneShot % (kChannelCount - 1) + 1;
    const int number = loop ? kLoopingChannel : device_->lastOneShot;
    // The mixer must be done with the old samples before the next lines release them.
    Sdl().Mix_HaltChannel(number);

    Channel& channel = device_->channels[number];
    channel.sound = std::move(sound);
    channel.chunk = {.abuf = reinterpret_cast<Uint8*>(const_cast<StereoSample*>(channel.sound->data())),
                     .alen = static_cast<Uint32>(std::span(*channel.sound).size_bytes()),
                     .volume = MIX_MAX_VOLUME};
    Sdl().Mix_PlayChannelTimed(number, &channel.chunk, loop ? kForever : 0, kForever);
}

bool Mixer::PlayMidi(ByteSpan file) {
    if (!device_)
        return true;
    StopMusic();
    if (!device_->midi || !std::ranges::equal(file, device_->midiFile)) {
        device_->midiFile.assign(file.begin(), file.end());
        // The source only points into `midiFile`, which therefore has to stay unchanged while it
        // is read.
        SDL_RWops* source = Sdl().SDL_RWFromConstMem(device_->midiFile.data(), CountOf(file));
        device_->midi.reset(Sdl().Mix_LoadMUSType_RW(source, MUS_MID, SDL_TRUE));
    }
    return device_->midi && Sdl().Mix_PlayMusic(device_->midi.get(), 0) == 0;
}

void Mixer::PlayStream(Stream stream) {
    if (!device_)
        return;
    StopMusic();
    device_->stream = std::move(stream);
    device_->streaming = true;
    const auto fill = [](void* owner, Uint8* buffer, int bytes) {
        Device& device = *static_cast<Device*>(owner);
        const std::span samples(reinterpret_cast<StereoSample*>(buffer), bytes / sizeof(StereoSample));
        device.streaming = device.streaming && device.stream(samples);
    };
    // The hook comes last, as the device's thread may call it at once. After the stream's last
    // samples it stays in place but no longer calls the stream.
    Sdl().Mix_HookMusic(fill, device_.get());
}

bool Mixer::IsStreaming() const {
    return device_ && device_->streaming;
}

void Mixer::StopMusic() {
    if (!device_)
        return;
    // This waits for the device's thread to leave the stream.
    Sdl().Mix_HookMusic(nullptr, nullptr);
    device_->streaming = false;
    device_->stream = {};
    Sdl().Mix_HaltMusic();
}

}  // namespace qz::media
