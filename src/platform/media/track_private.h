#pragma once

#include <optional>

#include "base/paths.h"
#include "platform/media/avformat_private.h"
#include "platform/media/ffmpeg_private.h"
#include "platform/ui/clock.h"

namespace qz::media {

// The pictures or the sound of a clip, frame by frame. Each track reads the file for itself, so that two of
// them need neither a common pace nor a common thread. Times count from the start of the clip.
class Track {
public:
    // Nothing when the file has no such stream, or not one frame of it can be decoded.
    static std::optional<Track> Open(const Path& path, AVMediaType kind);

    bool HasFrame() const { return next_ != nullptr; }
    // When the next frame is due. After the last, when that is over.
    ui::Duration NextTime() const { return nextTime_; }
    Owned<AVFrame> TakeFrame();

private:
    struct InputCloser {
        void operator()(AVFormatContext* input) const { Loaded<Avformat>().avformat_close_input(&input); }
    };

    bool OpenInput(const Path& path);
    bool OpenDecoder(AVMediaType kind);
    void FeedDecoder();
    void DecodeNext();
    ui::Duration LengthOf(const AVFrame& frame) const;

    std::unique_ptr<AVFormatContext, InputCloser> input_;
    const AVStream* stream_ = nullptr;
    Owned<AVCodecContext> codec_;
    bool inputEnded_ = false;
    Owned<AVFrame> next_;
    ui::Duration nextTime_{};
};

}  // namespace qz::media
