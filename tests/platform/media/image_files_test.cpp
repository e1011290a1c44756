/*
 * Checks the picture decoders and encoders against files laid out by hand from one small picture.
 * DecodeImage gets bytes without a name, so it must find the format in the content, and its errors
 * tell a foreign file from a damaged one. The file checks are tested apart from the decoders: they
 * see just the start of a file and its size, and turn down pictures that are too large before the
 * rest is needed.
 */
#include "platform/media/image_files.h"

#include <gtest/gtest.h>

#include "platform/media/sample_images.h"

namespace qz::media {
namespace {

TEST(ImageFiles, EachFormatIsToldByItsContentAndRead) {
    for (const SampleFile& file : LosslessSampleFiles()) {
        const Result<Image> image = DecodeImage(file.content);
        ASSERT_TRUE(image) << file.format;
        EXPECT_EQ(*image, SamplePicture()) << file.format;
    }
    // TGA has no magic number at its start, so the text is made longer than its 18 byte header: it
    // must be refused for what it holds, not for being short.
    EXPECT_EQ(DecodeImage(AsBytes("This is a text, and long enough for a header.")).Error().fault,
              FileFault::WRONG_FORMAT);
    EXPECT_FALSE(DecodeImage({}));
}

TEST(ImageFiles, WrittenFilesHoldThePicture) {
    // Compares byte for byte, and relies on the BMP being first in the list of samples.
    EXPECT_EQ(EncodeBmp(SamplePicture()), LosslessSampleFiles().front().content);

    Image translucent = SamplePicture();
    translucent.At(1, 1).a = 99;
    EXPECT_EQ(*DecodeImage(EncodePng(translucent)), translucent);

    // Enlarging 3 x 2 to 48 x 32 turns each pixel into a flat block of 16 x 16, which JPEG's loss
    // hardly touches. Point (24, 24) lies in block (1, 1), whose colour is {10, 100, 200}.
    const Image blocks = *DecodeImage(EncodeJpeg(ResampleNearest(SamplePicture(), {48, 32})));
    ASSERT_EQ(blocks.size, (Size{48, 32}));
    const Rgba pixel = blocks.At(24, 24);
    EXPECT_NEAR(pixel.r, 10, 3);
    EXPECT_NEAR(pixel.g, 100, 3);
    EXPECT_NEAR(pixel.b, 200, 3);
    EXPECT_EQ(pixel.a, 255);
}

// Cut anywhere, a file gives its whole picture, where only what follows the pixels is gone, or it is damaged.
// Decoders that make do with what they have would give the rest of the picture as black, or shear its rows.
TEST(ImageFiles, ACutFileGivesItsWholePictureOrIsDamaged) {
    // The odd width matters for BMP: 37 pixels take 111 bytes, so each row gets a byte of padding.
    // The casts wrap the products at 256, so pixel 7 has 259 - 256 = 3 as its red.
    Image noise({37, 23});
    for (size_t pixel = 0; pixel < noise.pixels.size(); ++pixel)
        noise.pixels[pixel] = {static_cast<uint8_t>(pixel * 37), static_cast<uint8_t>(pixel * 91), 200};
    std::vector<SampleFile> files = LosslessSampleFiles();
    files.push_back({"JPEG", EncodeJpeg(noise)});
    files.push_back({"progressive JPEG", EncodeJpeg(noise, 95, JpegScans::PROGRESSIVE)});
    files.push_back({"BMP of odd rows", EncodeBmp(noise)});
    // Image libraries may print warnings about broken input; the capture shows at the end that
    // none came through.
    testing::internal::CaptureStderr();
    for (const SampleFile& file : files) {
        const Image whole = *DecodeImage(file.content);
        for (size_t length = 0; length < file.content.size(); ++length) {
            const Result<Image> cut = DecodeImage(ByteSpan(file.content).first(length));
            if (cut) {
                EXPECT_EQ(*cut, whole) << file.format << " cut to " << length;
            } else if (file.format != "TGA" || length >= 3) {  // Shorter, a TGA can't be told from text.
                EXPECT_EQ(cut.Error().fault, FileFault::DAMAGED) << file.format << " cut to " << length;
            }
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(ImageFiles, SizesAreBounded) {
    // The plus sign turns the lambda into a plain function pointer, so that the list has one
    // element type. EncodeJpeg itself takes further parameters and would not match the other two.
    for (const auto encode : {EncodeBmp, EncodePng, +[](const Image& image) { return EncodeJpeg(image); }}) {
        EXPECT_TRUE(DecodeImage(encode(Image({kMaxImageSide, 1}))));
        EXPECT_FALSE(DecodeImage(encode(Image({1, kMaxImageSide + 1}))));
    }
    // The last size has 2^60 pixels, a product that would wrap to 0 in 32 bits, so the sides have
    // to be checked before they are multiplied.
    for (const Size size : {Size{0, 2}, Size{3, -1}, Size{kMaxImageSide + 1, 1}, Size{1 << 30, 1 << 30}})
        EXPECT_EQ(DecodeQzi(SampleQzi(size)).Error().fault, FileFault::DAMAGED);
    EXPECT_EQ(DecodeImage(PngOfNoPixels()).Error().fault, FileFault::DAMAGED);
}

// As ReadFile asks: with the start of the file, and its whole size.
bool Accepts(const FileCheck& check, ByteSpan file, uint64_t size = 0) {
    // A `size` of 0 stands for the length of `file`. Another value poses as the size of a large
    // file without building one.
    return static_cast<bool>(
        check.accepts(file.first(std::min(file.size(), check.headBytes)), size ? size : file.size()));
}

TEST(ImageFiles, TheHeaderAloneRefusesAPictureLargerThanAnyThatIsRead) {
    std::vector<SampleFile> files = LosslessSampleFiles();
    files.push_back({"JPEG", EncodeJpeg(ResampleNearest(SamplePicture(), {50, 50}))});
    for (const SampleFile& file : files)
        EXPECT_TRUE(Accepts(ImageFileCheck(), file.content)) << file.format;
    for (const auto encode : {EncodeBmp, EncodePng, +[](const Image& image) { return EncodeJpeg(image); }}) {
        // The limit itself passes, and one more is refused for the height and the width
        // separately.
        EXPECT_TRUE(Accepts(ImageFileCheck(), encode(Image({kMaxImageSide, 1}))));
        EXPECT_FALSE(Accepts(ImageFileCheck(), encode(Image({1, kMaxImageSide + 1}))));
        EXPECT_FALSE(Accepts(ImageFileCheck(), encode(Image({kMaxImageSide + 1, 1}))));
    }

    // The junk after P6 and the comment line must not hide the width of 9000, which is over the
    // limit.
    const ByteSpan ppm = AsBytes("P6x#y\n# a comment\n 9000 1\n255\n");
    EXPECT_FALSE(Accepts(ImageFileCheck(), ppm));
    // The decoder takes the magic to end at the first blank, and reads this as a picture of 1 x 2.
    const ByteSpan glued = AsBytes("P60#ment;\n1 2\n\f127\n\f127\xFF\xC2");
    ASSERT_TRUE(DecodeImage(glued));
    EXPECT_TRUE(Accepts(ImageFileCheck(), glued));
    // 4294967297 is 2^32 + 1, which leaves 1 in 32 bits, so the check must not count it as too
    // wide.
    EXPECT_TRUE(Accepts(ImageFileCheck(), AsBytes("P6x#y\n4294967297 1\n255\n")))
        << "1 x 1, as atoi reads it";

    EXPECT_TRUE(Accepts(QziFileCheck(), SampleQzi()));
    EXPECT_TRUE(Accepts(QziFileCheck(), SampleQzi(), kMostQziBytes));
    EXPECT_FALSE(Accepts(QziFileCheck(), SampleQzi(), kMostQziBytes + 1)) << "more than the largest picture";
    for (const Size size : {Size{1, kMaxImageSide + 1}, Size{kMaxImageSide + 1, 1}, Size{1 << 30, 1 << 30}})
        EXPECT_FALSE(Accepts(QziFileCheck(), SampleQzi(size))) << size.width << " x " << size.height;
    // The check turns down only what is too large; a size of zero or less is left for DecodeQzi to
    // report as damaged.
    EXPECT_TRUE(Accepts(QziFileCheck(), SampleQzi({0, -1}))) << "the decoder refuses it, from the whole file";
}

TEST(ImageFiles, AQziFileThatLacksPixelsIsDamaged) {
    EXPECT_EQ(*DecodeQzi(SampleQzi()), SamplePicture());
    const Bytes file = SampleQzi();
    EXPECT_EQ(DecodeQzi(ByteSpan(file).first(file.size() - 1)).Error().fault, FileFault::DAMAGED);
    EXPECT_EQ(DecodeQzi(ByteSpan(file).first(kQziHeaderBytes)).Error().fault, FileFault::DAMAGED);
    // Announces 9 pixels, or 36 bytes, where the file has 6 pixels in 24 bytes.
    EXPECT_EQ(DecodeQzi(SampleQzi({3, 3})).Error().fault, FileFault::DAMAGED);
    const std::vector<Rgba> pixels = SamplePicture().pixels;
    EXPECT_EQ(DecodeQzi(SampleQzi({3, 1}))->pixels, std::vector(pixels.begin(), pixels.begin() + 3))
        << "what follows the pixels is left alone";
}

TEST(ImageFiles, OnlyOpaqueBlackIsKeyedOut) {
    Image image({3, 1});
    image.pixels = {{0, 0, 0, 255}, {0, 0, 1, 255}, {0, 0, 0, 254}};
    // Only the alpha of a match changes. A blue of 1 or an alpha of 254 is enough to keep a pixel
    // as it was.
    ApplyColorKey(image);
    EXPECT_EQ(image.pixels, (std::vector<Rgba>{{0, 0, 0, 0}, {0, 0, 1, 255}, {0, 0, 0, 254}}));
}

}  // namespace
}  // namespace qz::media
