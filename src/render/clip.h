#pragma once

#include <optional>

#include "platform/media/clip.h"

// The one clip: background music, or a video that covers the main view. The message loop keeps it going.
namespace qz {

struct MediaClip {
    std::optional<media::Clip> playing;
    Path path;
    bool loop = false;
};

// Replaces the clip that plays. False, with none playing, when the file is no clip. Without a sound device
// it plays in silence.
bool PlayMediaClip(const Path& path, bool loop);
void StopMediaClip();

bool IsMediaClipPlaying();

// No view is rendered meanwhile.
bool IsVideoClipPlaying();

// Keeps up with the clock. A clip that has ended starts again if it loops, and else is stopped.
void UpdateMediaClip();

// What the video shows now. Only while one plays.
const Image& VideoClipPicture();

}  // namespace qz
