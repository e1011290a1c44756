#pragma once

#include <memory>

#include "platform/image.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace qz::media {

struct FfmpegDeleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwrContext* converter) const { swr_free(&converter); }
    void operator()(SwsContext* converter) const { sws_freeContext(converter); }
};

template <typename T>
using Owned = std::unique_ptr<T, FfmpegDeleter>;

// Changes the pixel format of pictures, and is quickest for many of one kind.
class PixelConverter {
public:
    // Null when it can't be done.
    Owned<AVFrame> Convert(const AVFrame& source, AVPixelFormat format);
    Owned<AVFrame> Convert(const Image& source, AVPixelFormat format);
    // Empty when it can't be done, or the picture is larger than an image may be.
    Image ToImage(const AVFrame& source);

private:
    Owned<SwsContext> context_;
};

}  // namespace qz::media
