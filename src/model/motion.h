#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/numbers.h"

namespace qz {

inline constexpr int kMaxMotions = 100;
inline constexpr int kMaxSounds = 100;
// The longest motion that the motion lists take: five minutes, as for a movie.
inline constexpr int kMaxMotionLength = 18000;

struct MotionInfo {
    bool used = false;
    int32_t reserved = 0;
    std::string name;
    int length = 60;  // In frames of 1/60 s, 0 to kMaxMotionLength.

    bool operator==(const MotionInfo&) const = default;
};

inline MotionInfo FirstMotion() {
    return {.used = true, .name = "モーション名"};
}

// Entry 0 of a sound list stands for no sound.
inline std::vector<std::string> NewSoundList() {
    return {"なし"};
}

// What an animated document is showing.
struct Playhead {
    int motion = 0;
    int frame = 0;
    float accumulator = 0.0f;  // The part of a frame that timed playback has left over.
};

// The playhead's motion, or the first one when that is gone. A motion list is never empty.
template <typename Document>
const auto& CurrentMotion(const Document& document) {
    const int motion = document.playhead.motion;
    return document.motions[IsIndexOf(motion, document.motions) ? motion : 0];
}

// False for a motion that does not exist. A frame past the new motion's end is taken back by one length.
template <typename Document>
bool SelectMotion(Document& document, int motion) {
    if (!IsIndexOf(motion, document.motions))
        return false;
    document.playhead.motion = motion;
    const int length = document.motions[motion].length;
    if (length > 0 && document.playhead.frame >= length)
        document.playhead.frame -= length;
    return true;
}

}  // namespace qz
