/*
 * Records seven generated pictures into an AVI file and checks the result with tools that share no
 * code with the writer. Record runs the full sequence: open, write each frame, finish. The last
 * test cuts that sequence short, by a full disk or by leaving out Finish, and expects the older
 * file to remain.
 */
#include "platform/media/avi_writer.h"

#include <gmock/gmock.h>

#include "base/byte_reader.h"
#include "base/files.h"
#include "support/commands.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"
#include "support/video_files.h"

namespace qz::media {
namespace {

using enum Compressor;
using testing::ElementsAre;

constexpr Size kSize{160, 120};
constexpr int kFrameCount = 7;

// Blue alone tells the frames apart. The largest values are 159, 238 and 60, so none of them
// overflows a byte.
Image Picture(int frame) {
    Image image(kSize);
    for (int y = 0; y < kSize.height; ++y) {
        for (int x = 0; x < kSize.width; ++x)
            image.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(2 * y),
                              static_cast<uint8_t>(10 * frame)};
    }
    return image;
}

Status Record(const Path& path, const Compression& compression) {
    AviWriter writer(path, {"名前", kSize, 8, compression});
    for (int frame = 0; frame < kFrameCount; ++frame)
        writer.WriteFrame(Picture(frame));
    return writer.Finish();
}

// Mean absolute difference per channel, from 0 to 255. Both images must have the same size.
double MeanError(const Image& a, const Image& b) {
    double sum = 0;
    for (int i = 0; i < CountOf(a.pixels); ++i) {
        for (const auto channel : {&Rgba::r, &Rgba::g, &Rgba::b})
            sum += std::abs(a.pixels[i].*channel - b.pixels[i].*channel);
    }
    return sum / 3 / a.pixels.size();
}

TEST(AviWriter, AnIndependentReaderFindsEveryFrameWithEachCompressor) {
    const TempFolder folder;
    const Path path = folder / "a.avi";
    for (const auto& [compressor, codec] :
         {std::pair{MPEG4, "mpeg4"}, {MOTION_JPEG, "mjpeg"}, {NONE, "rawvideo"}}) {
        ASSERT_TRUE(Record(path, {compressor}));
        EXPECT_THAT(Probe(path, {"codec_name", "width", "height", "r_frame_rate", "nb_frames", "TAG:title"}),
                    ElementsAre(codec, "160", "120", "8/1", "7", "名前"));
        const std::vector<Image> frames = FramesOf(path);
        ASSERT_EQ(CountOf(frames), kFrameCount);
        // Neighbouring pictures differ by 10 in blue alone, a mean of 3.3, so the bound of 2.5
        // also notices a frame in the wrong place.
        for (int frame = 0; frame < kFrameCount; ++frame)
            EXPECT_LE(MeanError(frames[frame], Picture(frame)), compressor == NONE ? 0 : 2.5) << codec;
    }

    // NONE came last in the loop, so this file is the uncompressed one. The height follows 16
    // bytes after the start of "strf": tag, chunk size, header size and width take 4 each.
    const Bytes file = *ReadFile(path);
    ByteReader bitmapHeader(ByteSpan(file).subspan(AsText(file).find("strf") + 16));
    EXPECT_EQ(bitmapHeader.I32(), kSize.height)
        << "a negative height would say that the rows run from the top";
}

TEST(AviWriter, HeedsTheQualityAndTheKeyFrameInterval) {
    const TempFolder folder;
    for (const Compressor compressor : {MOTION_JPEG, MPEG4}) {
        ASSERT_TRUE(Record(folder / "fine.avi", {compressor, kBestQuality, 3}));
        ASSERT_TRUE(Record(folder / "coarse.avi", {compressor, 0, 3}));
        EXPECT_LT(file_size(folder / "coarse.avi"), file_size(folder / "fine.avi"));
    }
    // MPEG4 wrote this file last. With an interval of 3, frames 0, 3 and 6 are key frames.
    EXPECT_EQ(OutputOf("ffprobe -v error -show_entries packet=flags -of csv=p=0 " +
                       Quoted(folder / "fine.avi") + " | cut -c1 | tr -d '\\n'"),
              "K__K__K");
}

TEST(AviWriter, TheOlderFileOutlivesAFailureAtAnyPoint) {
    const TempFolder folder;
    const Path path = folder / "a.avi";
    ASSERT_TRUE(Record(path, {}));
    const size_t whole = file_size(path);

    folder.Put("a.avi", "old");
    // The disk fills up near the start, halfway, and one byte before the end.
    for (const size_t room : {size_t{10}, whole / 2, whole - 1}) {
        const FullDisk disk(room);
        EXPECT_FALSE(Record(path, {})) << room;
    }
    // This writer is destroyed without Finish, which must not replace the old file either.
    AviWriter(path, {"", kSize, 8}).WriteFrame(Picture(0));
    EXPECT_EQ(AsText(*ReadFile(path)), "old");
    // A single entry means that no partial file was left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Root()), {}), 1);
}

}  // namespace
}  // namespace qz::media
