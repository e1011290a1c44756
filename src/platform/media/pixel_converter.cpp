/*
 * Converts pictures between FFmpeg's frames and `Image` by way of swscale. Both directions end up
 * in the first `Convert`, which keeps its context for the next picture. A failure gives a null
 * frame or an empty image.
 */
#include <cstring>

#include "platform/media/decoders_private.h"
#include "platform/media/ffmpeg_private.h"

namespace qz::media {

// The converter reads and writes past the ends of rows, so it only ever gets padded frames.
Owned<AVFrame> PixelConverter::Convert(const AVFrame& source, AVPixelFormat format) {
    // The call takes over the old context, and either returns it when sizes and formats are the
    // same or frees it and makes another. Hence the release, without which it could be freed
    // twice.
    context_.reset(sws_getCachedContext(
        context_.release(), source.width, source.height, static_cast<AVPixelFormat>(source.format),
        source.width, source.height, format, SWS_BILINEAR | SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND, nullptr,
        nullptr, nullptr));
    Owned<AVFrame> frame(av_frame_alloc());
    if (!context_ || !frame || sws_scale_frame(context_.get(), frame.get(), &source) < 0)
        return nullptr;
    frame->format = format;
    return frame;
}

Owned<AVFrame> PixelConverter::Convert(const Image& source, AVPixelFormat format) {
    const Owned<AVFrame> frame(av_frame_alloc());
    if (!frame)
        return nullptr;
    frame->width = source.size.width;
    frame->height = source.size.height;
    frame->format = AV_PIX_FMT_RGBA;
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return nullptr;
    // Rows go one by one because a frame's row may be longer than its pixels: ten pixels take 40
    // bytes, but the next row may start at 64.
    for (int y = 0; y < frame->height; ++y)
        std::memcpy(frame->data[0] + y * frame->linesize[0], &source.At(0, y), frame->width * sizeof(Rgba));
    return Convert(*frame, format);
}

Image PixelConverter::ToImage(const AVFrame& source) {
    const Owned<AVFrame> frame =
        IsAcceptedSize(source.width, source.height) ? Convert(source, AV_PIX_FMT_RGBA) : nullptr;
    if (!frame)
        return {};
    Image image({frame->width, frame->height});
    for (int y = 0; y < frame->height; ++y)
        std::memcpy(&image.At(0, y), frame->data[0] + y * frame->linesize[0], frame->width * sizeof(Rgba));
    return image;
}

}  // namespace qz::media
