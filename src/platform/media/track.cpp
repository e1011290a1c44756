/*
 * Opens a clip with FFmpeg and hands out the decoded frames of one stream, always keeping the next
 * one ready with its time. `Open` needs a first frame to succeed. From then on `TakeFrame` gives
 * away the waiting frame and has `DecodeNext` look for another, which feeds in packets until one
 * comes out or the file ends.
 */
#include <algorithm>
#include <utility>

#include "platform/media/image_files.h"
#include "platform/media/track_private.h"

namespace qz::media {
namespace {

// None of these can refer to another file, let alone to an address on the network.
constexpr const char* kClipFormats = "avi,mpeg,mpegvideo,asf,mp3,wav";

ui::Duration ToDuration(int64_t ticks, AVRational secondsPerTick) {
    // The times of a damaged file must not make a sum overflow.
    constexpr ui::Duration kLongest = std::chrono::hours(24 * 7);
    const ui::Duration time(av_rescale_q(ticks, secondsPerTick, {1, ui::Duration::period::den}));
    return std::clamp(time, -kLongest, kLongest);
}

}  // namespace

std::optional<Track> Track::Open(const Path& path, AVMediaType kind) {
    Track track;
    if (track.OpenInput(path) && track.OpenDecoder(kind))
        track.DecodeNext();
    return track.HasFrame() ? std::optional(std::move(track)) : std::nullopt;
}

bool Track::OpenInput(const Path& path) {
    const auto& library = Loaded<Avformat>();
    if (!library.IsComplete() || !FileExists(path))
        return false;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", kClipFormats, 0);
    AVFormatContext* opened = nullptr;
    // The prefix keeps a name with a colon in it from being read as a protocol.
    library.avformat_open_input(&opened, ("file:" + path.native()).c_str(), nullptr, &options);
    av_dict_free(&options);
    input_.reset(opened);
    return input_ && library.avformat_find_stream_info(input_.get(), nullptr) >= 0;
}

bool Track::OpenDecoder(AVMediaType kind) {
    const AVCodec* decoder = nullptr;
    const int index = Loaded<Avformat>().av_find_best_stream(input_.get(), kind, -1, -1, &decoder, 0);
    if (index < 0)
        return false;
    // This belongs to `input_`, and stays valid when the track is moved.
    stream_ = input_->streams[index];
    codec_.reset(avcodec_alloc_context3(decoder));
    const bool isCoverPicture = (stream_->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
    if (isCoverPicture || !codec_ || avcodec_parameters_to_context(codec_.get(), stream_->codecpar) < 0)
        return false;
    codec_->max_pixels = int64_t{kMaxImageSide} * kMaxImageSide;
    codec_->pkt_timebase = stream_->time_base;
    return avcodec_open2(codec_.get(), decoder, nullptr) >= 0;
}

// Takes one packet at most, and drops those of other streams. Sending null tells the decoder to
// give up the frames it still holds, and an empty packet could be taken for the same, so it is
// left out.
void Track::FeedDecoder() {
    const Owned<AVPacket> packet(av_packet_alloc());
    inputEnded_ = !packet || Loaded<Avformat>().av_read_frame(input_.get(), packet.get()) < 0;
    if (inputEnded_)
        avcodec_send_packet(codec_.get(), nullptr);
    else if (packet->stream_index == stream_->index && packet->size > 0)
        avcodec_send_packet(codec_.get(), packet.get());
}

// What is damaged is passed over.
void Track::DecodeNext() {
    Owned<AVFrame> frame(av_frame_alloc());
    while (frame && avcodec_receive_frame(codec_.get(), frame.get()) < 0) {
        // Only reached once the decoder is drained too. `next_` is then still empty, which marks
        // the end.
        if (inputEnded_)
            return;
        FeedDecoder();
    }
    next_ = std::move(frame);
    // Sound is played without gaps, so only pictures go by their time stamps.
    if (next_ && next_->nb_samples == 0 && next_->best_effort_timestamp != AV_NOPTS_VALUE) {
        // Files need not start at zero: with a start of 1.4 seconds, a picture stamped 1.44 is due
        // at 0.04.
        const int64_t start = input_->start_time == AV_NOPTS_VALUE ? 0 : input_->start_time;
        nextTime_ = ToDuration(next_->best_effort_timestamp, stream_->time_base) -
                    ToDuration(start, {1, AV_TIME_BASE});
    }
}

// At 44100 a second, 1024 samples last about 23 milliseconds, and a picture at 25 a second lasts
// 40.
ui::Duration Track::LengthOf(const AVFrame& frame) const {
    return frame.nb_samples > 0 ? ToDuration(frame.nb_samples, {1, frame.sample_rate})
                                : ToDuration(1, av_inv_q(stream_->r_frame_rate));
}

// There must be a frame waiting. The time moves on by its length first, and `DecodeNext` then
// overrides that for a picture with a time stamp.
Owned<AVFrame> Track::TakeFrame() {
    Owned<AVFrame> frame = std::exchange(next_, nullptr);
    // An unknown frame rate of zero comes out as a huge negative length, which must not turn the
    // time back.
    nextTime_ += std::max(LengthOf(*frame), ui::Duration::zero());
    DecodeNext();
    return frame;
}

}  // namespace qz::media
