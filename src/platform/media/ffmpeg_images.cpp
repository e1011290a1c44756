#include <algorithm>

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

Result<Image> Decode(AVCodecID kind, ByteSpan file) {
    av_log_set_level(AV_LOG_QUIET);
    const Owned<AVFrame> frame = DecodeFrame(kind, file);
    Image image = frame ? PixelConverter().ToImage(*frame) : Image();
    if (image.pixels.empty())
        return FileError{FileFault::DAMAGED};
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
