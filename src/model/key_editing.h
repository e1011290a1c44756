#pragma once

#include <optional>

#include "model/keys.h"

// Finding and changing the keys of any track, which stay in ascending order.
namespace qz {

template <typename Entry>
std::optional<int> KeyAt(const KeyTrack<Entry>& track, int frame) {
    for (int key = CountOf(track) - 1; key >= 0; --key) {
        if (FrameOf(track[key]) == frame)
            return key;
    }
    return std::nullopt;
}

// The last key that is not after the frame, or else 0.
template <typename Entry>
int CurrentKey(const KeyTrack<Entry>& track, int frame) {
    int key = std::max(CountOf(track) - 1, 0);
    while (key > 0 && FrameOf(track[key]) > frame)
        --key;
    // A file may hold its keys out of order.
    return KeyAt(track, frame).value_or(key);
}

// These two give the frame itself when there is no such key.

template <typename Entry>
int FindPrevKeyFrame(const KeyTrack<Entry>& track, int frame) {
    const auto found =
        std::find_if(track.rbegin(), track.rend(), [&](const Entry& key) { return FrameOf(key) < frame; });
    return found != track.rend() ? FrameOf(*found) : frame;
}

template <typename Entry>
int FindNextKeyFrame(const KeyTrack<Entry>& track, int frame) {
    const auto found = std::ranges::find_if(track, [&](const Entry& key) { return FrameOf(key) > frame; });
    return found != track.end() ? FrameOf(*found) : frame;
}

// The frame of the key that a click on this frame means, or else the frame itself. A key's box lies to the
// right of its frame, so the reach is lopsided.
template <typename Entry>
int SnapFrameToKey(const KeyTrack<Entry>& track, int frame) {
    constexpr int kMiddleOfBox = 3;
    int64_t least = 5;
    int snapped = frame;
    for (const Entry& key : track) {
        if (const int64_t distance = std::abs(int64_t{FrameOf(key)} + kMiddleOfBox - frame);
            distance < least) {
            least = distance;
            snapped = FrameOf(key);
        }
    }
    return snapped;
}

// Replaces the key at that frame, or adds it. False when that would take more than `capacity` keys.
template <typename Entry>
bool PutKey(KeyTrack<Entry>& track, const Entry& key, int capacity = kMaxKeys) {
    if (const auto existing = KeyAt(track, key.frame)) {
        track[*existing] = key;
        return true;
    }
    if (CountOf(track) >= capacity)
        return false;
    track.insert(std::ranges::find_if(track, [&](const Entry& other) { return other.frame > key.frame; }),
                 key);
    return true;
}

// False when no key is at that frame.
template <typename Entry>
bool RemoveKey(KeyTrack<Entry>& track, int frame) {
    const auto key = KeyAt(track, frame);
    if (key)
        track.erase(track.begin() + *key);
    return key.has_value();
}

// False when no key is at `from`, or one is at `to`.
template <typename Entry>
bool MoveKey(KeyTrack<Entry>& track, int from, int to) {
    const auto key = KeyAt(track, from);
    if (!key || KeyAt(track, to))
        return false;
    track[*key].frame = to;
    std::ranges::stable_sort(track, {}, &Entry::frame);
    return true;
}

}  // namespace qz
