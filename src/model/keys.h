#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/numbers.h"
#include "model/motion.h"
#include "model/spline.h"

namespace qz {

// What the editors allow in one track. A track in a file may be longer.
inline constexpr int kMaxKeys = 16;

template <typename Value>
struct Keyframe {
    int frame = 0;
    Value value;

    bool operator==(const Keyframe&) const = default;
};

// The keys of one bone or part in one motion, by ascending frame.
template <typename Entry>
using KeyTrack = std::vector<Entry>;

// One track for each motion. A track that was never edited holds one default key and takes no room.
template <typename Entry>
class KeyTracks {
public:
    const KeyTrack<Entry>& operator[](int motion) const {
        static const KeyTrack<Entry> kUntouched(1);
        return IsIndexOf(motion, tracks_) ? tracks_[motion] : kUntouched;
    }

    KeyTrack<Entry>& Edit(int motion) {
        if (motion >= CountOf(tracks_))
            tracks_.resize(motion + 1, KeyTrack<Entry>(1));
        return tracks_[motion];
    }

    bool operator==(const KeyTracks& other) const {
        for (int motion = 0; motion < std::max(CountOf(tracks_), CountOf(other.tracks_)); ++motion) {
            if ((*this)[motion] != other[motion])
                return false;
        }
        return true;
    }

private:
    std::vector<KeyTrack<Entry>> tracks_;
};

// A key, and how far the frame lies on the way from it to the next.
struct KeyPosition {
    int key = 0;
    float fraction = 0.0f;

    bool operator==(const KeyPosition&) const = default;
};

inline int FrameOf(int frame) {
    return frame;
}

template <typename Entry>
int FrameOf(const Entry& key) {
    return key.frame;
}

inline float FractionOf(int64_t elapsed, int64_t span) {
    return DivideOrZero(static_cast<float>(elapsed), static_cast<float>(span));
}

// Motions loop: from the last key the segment runs over the motion's end to the first key.
template <typename Entry>
KeyPosition LocateKey(const KeyTrack<Entry>& track, int frame, int motionLength) {
    if (track.size() < 2)
        return {};
    const auto at = [&](int key) -> int64_t { return FrameOf(track[key]); };
    const int last = CountOf(track) - 1;
    const int64_t wrapSpan = motionLength - at(last) + at(0);
    if (frame < at(0))
        return {last, FractionOf(motionLength - at(last) + frame, wrapSpan)};

    int key = last;
    while (at(key) > frame)
        --key;
    return {key, FractionOf(frame - at(key), key == last ? wrapSpan : at(key + 1) - at(key))};
}

// Sets `poses[i].at` of a document for each of its bones or parts.
template <typename Document, typename Node>
void LocateNodeKeys(Document& document, const std::vector<Node>& nodes) {
    const Playhead& playhead = document.playhead;
    const int length = CurrentMotion(document).length;
    for (int node = 0; node < CountOf(nodes); ++node)
        document.poses[node].at = LocateKey(nodes[node].tracks[playhead.motion], playhead.frame, length);
}

// Interpolates among the `count` values that `valueAt` gives, which follow each other in a ring.
auto InterpolateRing(int count, KeyPosition position, const auto& valueAt) {
    const auto at = [&](int step) { return valueAt((position.key + count + step) % count); };
    return InterpolateCatmullRom(Segment<decltype(at(0))>{at(-1), at(0), at(1), at(2)}, position.fraction);
}

// An empty track gives the default value.
template <typename Value>
Value InterpolateTrack(const KeyTrack<Keyframe<Value>>& track, KeyPosition position) {
    if (track.empty())
        return {};
    return InterpolateRing(CountOf(track), position, [&](int key) { return track[key].value; });
}

}  // namespace qz
