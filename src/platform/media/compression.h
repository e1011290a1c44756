#pragma once

namespace qz::media {

enum class Compressor { NONE, MOTION_JPEG, MPEG4 };

inline constexpr int kBestQuality = 100;

// How the frames of a video are stored.
struct Compression {
    Compressor compressor = Compressor::NONE;
    int quality = 90;           // From 0.
    int keyFrameInterval = 15;  // At least every so many frames is whole. Only MPEG-4 has any others.
};

}  // namespace qz::media
