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
    EXPECT_EQ(image->pixels.size(), static_cast<size_t>(image->size.width) * image->size.height);
}

const FuzzTargets kTargets{
    {"image", ImageSamples, [](ByteSpan file) { ExpectWhole(DecodeImage(file)); }},
    {"qzi", [] { return std::vector<Bytes>{SampleQzi()}; },
     [](ByteSpan file) { ExpectWhole(DecodeQzi(file)); }},
};

}  // namespace
}  // namespace qz::media
