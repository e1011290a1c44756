/*
 * Registers the image decoders as fuzz targets. Each file goes through both the quick check of its
 * first bytes and the full decoder, and the two answers are compared.
 */
#include <gtest/gtest.h>

#include "fuzz/target.h"
#include "platform/media/image_files.h"
#include "platform/media/sample_images.h"

namespace qz::media {
namespace {

std::vector<Bytes> ImageSamples() {
    std::vector<Bytes> samples{EncodeJpeg(SamplePicture())};
    for (const SampleFile& file : LosslessSampleFiles())
        samples.push_back(file.content);
    return samples;
}

void ExpectWhole(const Result<Image>& image) {
    if (!image)
        return;
    EXPECT_FALSE(image->pixels.empty());
    // The cast makes the product a size_t, so a large width times height cannot overflow int.
    EXPECT_EQ(image->pixels.size(), static_cast<size_t>(image->size.width) * image->size.height);
}

// What the check refuses from the start of the file, the decoder refuses from the whole.
void ExpectDecoded(ByteSpan file, const FileCheck& check, Result<Image> (*decode)(ByteSpan)) {
    // A file can be shorter than headBytes, and first() must not be asked for more than there is.
    const bool accepted =
        static_cast<bool>(check.accepts(file.first(std::min(file.size(), check.headBytes)), file.size()));
    const Result<Image> image = decode(file);
    // This holds one way only: the check may accept a file whose later bytes the decoder refuses.
    EXPECT_TRUE(accepted || !image);
    ExpectWhole(image);
}

const FuzzTargets kTargets{
    {"image", ImageSamples, [](ByteSpan file) { ExpectDecoded(file, ImageFileCheck(), DecodeImage); }},
    {"qzi", [] { return std::vector<Bytes>{SampleQzi()}; },
     [](ByteSpan file) { ExpectDecoded(file, QziFileCheck(), DecodeQzi); }},
};

}  // namespace
}  // namespace qz::media
