#include "platform/media/clip.h"

#include <algorithm>

#include "base/files.h"
#include "platform/media/midi.h"
#include "platform/media/playlist.h"
#include "platform/media/resampler_private.h"
#include "platform/media/track_private.h"

namespace qz::media {
namespace {

// The device runs a little behind the clock, and gets this long to finish.
constexpr ui::Duration kSoundPatience = std::chrono::milliseconds(250);
// A clip that is far behind, or too heavy for the machine, must not keep the program from its input.
constexpr int kMostFramesAtOnce = 32;

// Hands a track to the mixer, on the device's thread.
class SoundFeed {
public:
    explicit SoundFeed(Track track) : track_(std::move(track)) {}

    bool Fill(std::span<StereoSample> samples) {
        while (ready_.size() < samples.size() && track_.HasFrame()) {
            const Owned<AVFrame> frame = track_.TakeFrame();
            const SampleLayout layout{static_cast<AVSampleFormat>(frame->format), frame->sample_rate,
                                      frame->ch_layout.nb_channels};
            resampler_.Append(layout, frame->extended_data, frame->nb_samples, ready_);
            if (!track_.HasFrame())
                resampler_.Finish(ready_);
        }
        const auto end = ready_.begin() + std::min(std::ssize(ready_), std::ssize(samples));
        std::copy(ready_.begin(), end, samples.begin());
        ready_.erase(ready_.begin(), end);
        return track_.HasFrame() || !ready_.empty();
    }

private:
    Track track_;
    Resampler resampler_;
    Sound ready_;
};

Path FileToPlay(const Path& path) {
    if (!HasExtension(path, "ASX"))
        return path;
    const Result<Bytes> list = ReadFile(path);
    return list ? FirstLocalEntry(*list, path.parent_path()).value_or(Path()) : Path();
}

bool IsMidi(const Path& path) {
    const Result<Bytes> start = ReadFileStart(path, kMidiSignature.size());
    return start && AsText(*start) == kMidiSignature;
}

// The latest of the frames that have become due, if any.
Owned<AVFrame> TakeDueFrames(std::optional<Track>& track, ui::Duration time) {
    Owned<AVFrame> frame;
    for (int taken = 0; taken < kMostFramesAtOnce && track && track->HasFrame() && track->NextTime() <= time;
         ++taken)
        frame = track->TakeFrame();
    return frame;
}

bool IsOver(const std::optional<Track>& track, ui::Duration time) {
    return !track || (!track->HasFrame() && track->NextTime() <= time);
}

}  // namespace

struct Clip::Playing {
    Mixer& mixer;
    std::optional<ui::Duration> midiLength;
    std::optional<Track> pictures;
    // Read along with the clock and thrown away. It tells when the sound is over even without a device, which
    // the length that a file declares does not do reliably.
    std::optional<Track> soundTiming;
    PixelConverter converter;
    Image picture;
    ui::Duration start{};

    void StartMidi(const Path& file) {
        const Result<Bytes> music = ReadFile(file);
        midiLength = music ? MidiLength(*music) : std::nullopt;
        if (midiLength && !mixer.PlayMidi(*music))
            midiLength.reset();
    }

    void StartTracks(const Path& file, Use use) {
        if (use == Use::WITH_PICTURE)
            pictures = Track::Open(file, AVMEDIA_TYPE_VIDEO);
        if (pictures)
            Show(*pictures->TakeFrame());
        soundTiming = Track::Open(file, AVMEDIA_TYPE_AUDIO);
        if (std::optional<Track> sound = Track::Open(file, AVMEDIA_TYPE_AUDIO)) {
            const auto feed = std::make_shared<SoundFeed>(*std::move(sound));
            mixer.PlayStream([feed](std::span<StereoSample> samples) { return feed->Fill(samples); });
        }
    }

    void Show(const AVFrame& frame) {
        if (Image image = converter.ToImage(frame); !image.pixels.empty())
            picture = std::move(image);
    }
};

Clip::Clip(const Path& path, Use use, Mixer& mixer) : playing_(std::make_unique<Playing>(Playing{mixer})) {
    const Path file = FileToPlay(path);
    if (IsMidi(file))
        playing_->StartMidi(file);
    else
        playing_->StartTracks(file, use);
    playing_->start = ui::Now();
}

Clip::~Clip() {
    playing_->mixer.StopMusic();
}

bool Clip::Started() const {
    return playing_->midiLength || playing_->pictures || playing_->soundTiming;
}

bool Clip::Advance() {
    Playing& clip = *playing_;
    const ui::Duration time = ui::Now() - clip.start;
    if (clip.midiLength)
        return time < *clip.midiLength;

    if (const Owned<AVFrame> frame = TakeDueFrames(clip.pictures, time))
        clip.Show(*frame);
    TakeDueFrames(clip.soundTiming, time);
    return !IsOver(clip.pictures, time) ||
           !IsOver(clip.soundTiming, clip.mixer.IsStreaming() ? time - kSoundPatience : time);
}

const Image& Clip::Picture() const {
    return playing_->picture;
}

}  // namespace qz::media
