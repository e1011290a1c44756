/*
 * Decodes BMP, TGA, PPM and DDS files with libavcodec, treating the whole file as a single packet
 * that yields a single frame. The public functions choose the codec, and for BMP and TGA first
 * check that the pixels are all there. The frame is then converted to an Image, and failures
 * become a FileError.
 */
#include <algorithm>

#include "base/numbers.h"
#include "platform/media/decoders_private.h"
#include "platform/media/ffmpeg_private.h"

namespace qz::media {
namespace {

FileError FaultOf(int code) {
    return {code == AVERROR(ENOMEM) ? FileFault::OUT_OF_MEMORY : FileFault::DAMAGED};
}

Result<Owned<AVFrame>> DecodeFrame(AVCodecID kind, ByteSpan file) {
    const Owned<AVCodecContext> codec(avcodec_alloc_context3(avcodec_find_decoder(kind)));
    const Owned<AVPacket> packet(av_packet_alloc());
    Owned<AVFrame> frame(av_frame_alloc());
    if (!codec || !packet || !frame)
        return FileError{FileFault::OUT_OF_MEMORY};
    if (const int made = av_new_packet(packet.get(), CountOf(file)); made < 0)
        return FaultOf(made);
    // av_new_packet has added zeroed padding after the data, which decoders need because they may
    // read past its end.
    std::ranges::copy(file, packet->data);

    // This limits the product, not the sides: 16384 by 4096 gets past it, and is left for ToImage
    // to turn down with an empty image.
    codec->max_pixels = int64_t{kMaxImageSide} * kMaxImageSide;
    int code = avcodec_open2(codec.get(), nullptr, nullptr);
    if (code >= 0)
        code = avcodec_send_packet(codec.get(), packet.get());
    if (code >= 0)
        code = avcodec_receive_frame(codec.get(), frame.get());
    if (code < 0)
        return FaultOf(code);
    return frame;
}

Result<Image> Decode(AVCodecID kind, ByteSpan file) {
    av_log_set_level(AV_LOG_QUIET);
    const Result<Owned<AVFrame>> frame = DecodeFrame(kind, file);
    if (!frame)
        return frame.Error();
    Image image = PixelConverter().ToImage(**frame);
    if (image.pixels.empty())
        return FileError{FileFault::DAMAGED};
    return image;
}

}  // namespace

// The decoders make do with a file that ends early.
Result<Image> DecodeBmp(ByteSpan file) {
    if (!HoldsAllBmpPixels(file))
        return FileError{FileFault::DAMAGED};
    return Decode(AV_CODEC_ID_BMP, file);
}

Result<Image> DecodeTga(ByteSpan file) {
    if (!HoldsAllTgaPixels(file))
        return FileError{FileFault::DAMAGED};
    return Decode(AV_CODEC_ID_TARGA, file);
}

Result<Image> DecodePpm(ByteSpan file) {
    return Decode(AV_CODEC_ID_PPM, file);
}

Result<Image> DecodeDds(ByteSpan file) {
    return Decode(AV_CODEC_ID_DDS, file);
}

}  // namespace qz::media
