/*
 * Runs the single clip held in the render state, where a filled optional is what counts as
 * playing. UpdateMediaClip advances it, and at its end either plays the stored path again or
 * empties the optional. Starting and stopping both reset the frame timer, so the time they take is
 * not counted as playback.
 */
#include "render/clip.h"

#include <algorithm>

#include "render/frame_timer.h"
#include "render/render_state.h"

namespace qz {
namespace {

constexpr std::string_view kVideoExtensions[] = {"ASX", "AVI", "MPG", "WMV"};

media::Clip::Use UseOf(const Path& path) {
    const bool isVideo = std::ranges::any_of(
        kVideoExtensions, [&](std::string_view ending) { return HasExtension(path, ending); });
    return isVideo ? media::Clip::Use::WITH_PICTURE : media::Clip::Use::SOUND_ONLY;
}

}  // namespace

bool PlayMediaClip(const Path& path, bool loop) {
    MediaClip& clip = Rendering().clip;
    // On a looping restart, path refers to this same member, so nothing here may clear it before
    // the clip is opened.
    clip.path = path;
    clip.loop = loop;
    // The old clip is destroyed before the new one is opened. One that fails to start is removed
    // again, so a loop that can't restart is not retried.
    if (!clip.playing.emplace(path, UseOf(path), SoundMixer()).Started())
        StopMediaClip();
    ResetFrameTimer();
    return IsMediaClipPlaying();
}

void StopMediaClip() {
    Rendering().clip.playing.reset();
    ResetFrameTimer();
}

bool IsMediaClipPlaying() {
    return Rendering().clip.playing.has_value();
}

bool IsVideoClipPlaying() {
    // The first test guards the second, which reads through the optional.
    return IsMediaClipPlaying() && !VideoClipPicture().pixels.empty();
}

void UpdateMediaClip() {
    MediaClip& clip = Rendering().clip;
    if (!clip.playing || clip.playing->Advance())
        return;
    if (clip.loop)
        PlayMediaClip(clip.path, true);
    else
        StopMediaClip();
}

const Image& VideoClipPicture() {
    return Rendering().clip.playing->Picture();
}

}  // namespace qz
