#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"
#include "platform/image.h"

namespace qz::media {

// Three by two opaque pixels, all different, so that any swap of rows, columns or channels shows.
Image SamplePicture();

struct SampleFile {
    std::string format;
    Bytes content;
};

// The sample picture in each format that keeps it exactly, laid out by hand.
std::vector<SampleFile> LosslessSampleFiles();

Bytes SampleQzi(Size announced = {3, 2});

// A PNG file whose header gives a picture of 0 x 0, and is otherwise sound.
Bytes PngOfNoPixels();

}  // namespace qz::media
