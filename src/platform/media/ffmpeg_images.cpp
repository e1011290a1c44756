#include <algorithm>
#include <cstring>

#include "base/numbers.h"
#include "platform/media/decoders_private.h"
#include "platform/media/ffmpeg_private.h"

namespace qz::media {
namespace {

// Null when the file is no picture of this kind.
Owned<AVFrame> DecodeFrame(AVCodecID kind, ByteSpan file) {
    const Owned<AVCodecContext> codec(avcodec_alloc_context3(avcodec_find_decoder(kind)));
    const Owned<AVPacket> packet(av_packet_alloc());
    Owned<AVFrame> frame(av_frame_alloc());
    if (!codec || !packet || !frame || av_new_packet(packet.get(), CountOf(file)) < 0)
        return nullptr;
    std::ranges::copy(file, packet->data);

    codec->max_pixels = int64_t{kMaxImageSide} * kMaxImageSide;
    if (avcodec_open2(codec.get(), nullptr, nullptr) < 0 ||
        avcodec_send_packet(codec.get(), packet.get()) < 0 ||
        avcodec_receive_frame(codec.get(), frame.get()) < 0)
        return nullptr;
    return frame;
}

// The converter writes past the ends of rows, so it gets a padded frame and not the image itself.
Owned<AVFrame> ConvertToRgba(const AVFrame& source) {
    const Owned<SwsContext> converter(sws_getContext(
        source.width, source.height, static_cast<AVPixelFormat>(source.format), source.width, source.height,
        AV_PIX_FMT_RGBA, SWS_POINT | SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
    Owned<AVFrame> frame(av_frame_alloc());
    if (!converter || !frame || sws_scale_frame(converter.get(), frame.get(), &source) < 0)
        return nullptr;
    return frame;
}

Result<Image> Decode(AVCodecID kind, ByteSpan file) {
    av_log_set_level(AV_LOG_QUIET);
    Owned<AVFrame> frame = DecodeFrame(kind, file);
    frame = frame && IsAcceptedSize(frame->width, frame->height) ? ConvertToRgba(*frame) : nullptr;
    if (!frame)
        return FileError{FileFault::DAMAGED};

    Image image({frame->width, frame->height});
    for (int y = 0; y < frame->height; ++y)
        std::memcpy(&image.At(0, y), frame->data[0] + y * frame->linesize[0], frame->width * sizeof(Rgba));
    return image;
}

}  // namespace

Result<Image> DecodeBmp(ByteSpan file) {
    return Decode(AV_CODEC_ID_BMP, file);
}

Result<Image> DecodeTga(ByteSpan file) {
    return Decode(AV_CODEC_ID_TARGA, file);
}

Result<Image> DecodePpm(ByteSpan file) {
    return Decode(AV_CODEC_ID_PPM, file);
}

Result<Image> DecodeDds(ByteSpan file) {
    return Decode(AV_CODEC_ID_DDS, file);
}

}  // namespace qz::media
