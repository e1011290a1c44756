/*
 * Turns a run of pictures into an AVI file through libavformat, whose output goes by way of
 * callbacks into a PendingFile. Opening sets up the container, the sink and one stream, then
 * writes the header. From then on a picture is either packed as a bitmap or converted and encoded,
 * and both ways end in WritePacket. Finishing drains the encoder, writes the trailer and commits
 * the file, in that order. The outer class keeps one flag that turns false at the first failure
 * and stops further work.
 */
#include "platform/media/avi_writer.h"

#include <algorithm>

#include "base/files.h"
#include "base/numbers.h"
#include "platform/media/avformat_private.h"
#include "platform/media/bitmap_rows_private.h"
#include "platform/media/ffmpeg_private.h"

namespace qz::media {
namespace {

struct AvformatDeleter {
    void operator()(AVFormatContext* container) const { Loaded<Avformat>().avformat_free_context(container); }
    void operator()(AVIOContext* sink) const {
        // The library may have replaced the buffer it was given, so the one to free is the one
        // that the sink holds now.
        av_freep(&sink->buffer);
        Loaded<Avformat>().avio_context_free(&sink);
    }
};

using Sink = std::unique_ptr<AVIOContext, AvformatDeleter>;

// The sink keeps a bare pointer to the file, which must stay in place and outlive it.
Sink SinkInto(PendingFile& file) {
    constexpr int kBufferBytes = 256 << 10;
    // Later versions of the library pass the bytes as constant.
    const auto write = [](void* target, auto* bytes, int count) {
        return static_cast<PendingFile*>(target)->Write(ByteSpan(bytes, count)) ? count : AVERROR(EIO);
    };
    // Seeking is needed because the muxer goes back to fill in sizes and counts. Other origins,
    // and the library's query for the file's size, get -1.
    const auto seek = [](void* target, int64_t position, int origin) -> int64_t {
        return origin == SEEK_SET && static_cast<PendingFile*>(target)->Seek(position) ? position : -1;
    };
    auto* buffer = static_cast<uint8_t*>(av_malloc(kBufferBytes));
    return Sink(
        buffer ? Loaded<Avformat>().avio_alloc_context(buffer, kBufferBytes, 1, &file, nullptr, write, seek)
               : nullptr);
}

// Maps quality to the encoder's scale, where a lower number is finer: 100 gives 2, 0 gives 31, and
// 90 gives 31 - 90 * 29 / 100 = 5. Values out of range are clamped first.
int QuantizerFor(int quality) {
    constexpr int kFinest = 2;
    constexpr int kCoarsest = 31;
    return kCoarsest - std::clamp(quality, 0, kBestQuality) * (kCoarsest - kFinest) / kBestQuality;
}

Owned<AVCodecContext> OpenEncoder(const VideoFormat& format) {
    const bool isJpeg = format.compression.compressor == Compressor::MOTION_JPEG;
    Owned<AVCodecContext> codec(
        avcodec_alloc_context3(avcodec_find_encoder(isJpeg ? AV_CODEC_ID_MJPEG : AV_CODEC_ID_MPEG4)));
    if (!codec)
        return nullptr;
    codec->width = format.size.width;
    codec->height = format.size.height;
    codec->pix_fmt = isJpeg ? AV_PIX_FMT_YUVJ420P : AV_PIX_FMT_YUV420P;
    // One tick is one frame, so a plain frame count serves as the timestamp.
    codec->time_base = {1, format.framesPerSecond};
    codec->gop_size = format.compression.keyFrameInterval;
    // Asks for constant quality instead of a bit rate. The quality is then given in lambda units,
    // hence the factor in the next line.
    codec->flags |= AV_CODEC_FLAG_QSCALE;
    codec->global_quality = QuantizerFor(format.compression.quality) * FF_QP2LAMBDA;
    return avcodec_open2(codec.get(), nullptr, nullptr) >= 0 ? std::move(codec) : nullptr;
}

void DescribeBitmaps(AVCodecParameters& parameters, Size size) {
    parameters.codec_type = AVMEDIA_TYPE_VIDEO;
    parameters.codec_id = AV_CODEC_ID_RAWVIDEO;
    parameters.format = AV_PIX_FMT_BGR24;
    parameters.bits_per_coded_sample = kBitmapPixelBytes * 8;
    parameters.width = size.width;
    parameters.height = size.height;
}

}  // namespace

class AviWriter::Output {
public:
    Output(const Path& path, VideoFormat format) : file_(path), format_(std::move(format)) {}

    bool Open() {
        // A frame rate below one would make a time base with a zero or negative denominator.
        if (!library_.IsComplete() || !file_.Ok() || !packet_ || format_.framesPerSecond < 1)
            return false;
        AVFormatContext* made = nullptr;
        library_.avformat_alloc_output_context2(&made, nullptr, "avi", nullptr);
        container_.reset(made);
        sink_ = SinkInto(file_);
        if (!container_ || !sink_ || !AddStream())
            return false;
        // The container does not own a sink that is set this way, so sink_ goes on freeing it.
        container_->pb = sink_.get();

        // Not every player takes rows that run from the top.
        AVDictionary* options = nullptr;
        // PackBitmapRows already puts the bottom row first, and this tells the muxer so.
        av_dict_set(&options, "flipped_raw_rgb", "1", 0);
        const int outcome = library_.avformat_write_header(container_.get(), &options);
        // The call leaves the options it did not take in the dictionary, so it is freed whatever
        // the outcome.
        av_dict_free(&options);
        return outcome >= 0;
    }

    bool Write(const Image& picture) {
        if (picture.size != format_.size)
            return false;
        if (!codec_)
            return WriteBitmap(picture);
        const Owned<AVFrame> frame = converter_.Convert(picture, codec_->pix_fmt);
        if (!frame)
            return false;
        frame->pts = frameCount_++;
        frame->quality = codec_->global_quality;
        return Encode(frame.get());
    }

    bool Finish() {
        // The encoder may still hold frames, and these must be written before the trailer. Commit
        // comes last, so a failure in either step leaves the path as it was.
        return (!codec_ || Encode(nullptr)) && library_.av_write_trailer(container_.get()) >= 0 &&
               file_.Commit();
    }

private:
    bool AddStream() {
        AVStream* stream = library_.avformat_new_stream(container_.get(), nullptr);
        if (!stream)
            return false;
        stream->time_base = {1, format_.framesPerSecond};
        av_dict_set(&stream->metadata, "title", format_.name.c_str(), 0);
        if (format_.compression.compressor == Compressor::NONE) {
            DescribeBitmaps(*stream->codecpar, format_.size);
            return true;
        }
        codec_ = OpenEncoder(format_);
        // The parameters can be copied only once the encoder is open, as opening fills in its
        // extra data.
        return codec_ && avcodec_parameters_from_context(stream->codecpar, codec_.get()) >= 0;
    }

    bool WriteBitmap(const Image& picture) {
        PackBitmapRows(picture, bitmap_);
        // The packet merely points into bitmap_. av_write_frame does not take it over, so the
        // memory is free for the next picture.
        packet_->data = bitmap_.data();
        packet_->size = CountOf(bitmap_);
        packet_->pts = packet_->dts = frameCount_++;
        packet_->flags = AV_PKT_FLAG_KEY;
        return WritePacket();
    }

    // Without a frame, writes those that the encoder has held back.
    bool Encode(const AVFrame* frame) {
        // After a frame, the loop writes packets until EAGAIN, which means that the encoder wants
        // more input. After a null frame it runs until AVERROR_EOF. Both are success, and other
        // codes are failures.
        int outcome = avcodec_send_frame(codec_.get(), frame);
        while (outcome >= 0) {
            outcome = avcodec_receive_packet(codec_.get(), packet_.get());
            if (outcome >= 0 && !WritePacket())
                return false;
        }
        return outcome == AVERROR(EAGAIN) || outcome == AVERROR_EOF;
    }

    bool WritePacket() {
        packet_->duration = 1;
        return library_.av_write_frame(container_.get(), packet_.get()) >= 0 && file_.Ok();
    }

    const Avformat& library_ = Loaded<Avformat>();
    PendingFile file_;
    VideoFormat format_;
    // Members are destroyed in reverse order: the container goes before the sink it points to, and
    // the sink before the file it writes to.
    Sink sink_;
    std::unique_ptr<AVFormatContext, AvformatDeleter> container_;
    Owned<AVCodecContext> codec_;  // None for bitmaps.
    Owned<AVPacket> packet_{av_packet_alloc()};
    PixelConverter converter_;
    Bytes bitmap_;
    int frameCount_ = 0;
};

// output_ is declared before ok_ and so exists when Open is called.
AviWriter::AviWriter(const Path& path, const VideoFormat& format)
    : output_(std::make_unique<Output>(path, format)), ok_(output_->Open()) {}

AviWriter::~AviWriter() = default;

void AviWriter::WriteFrame(const Image& picture) {
    ok_ = ok_ && output_->Write(picture);
}

Status AviWriter::Finish() {
    // The flag is cleared even on success, so later frames are ignored and a second call reports
    // failure.
    if (!std::exchange(ok_, false) || !output_->Finish())
        return FileError{FileFault::CANNOT_WRITE};
    return {};
}

}  // namespace qz::media
