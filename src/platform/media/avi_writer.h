#pragma once

#include <memory>
#include <string>

#include "base/paths.h"
#include "base/result.h"
#include "platform/image.h"
#include "platform/media/compression.h"

namespace qz::media {

struct VideoFormat {
    std::string name;
    Size size;
    int framesPerSecond = 0;
    Compression compression;
};

// Writes an AVI file of one video stream. The first failure sticks. The path keeps what it held until Finish
// succeeds.
class AviWriter {
public:
    AviWriter(const Path& path, const VideoFormat& format);
    AviWriter(const AviWriter&) = delete;
    AviWriter& operator=(const AviWriter&) = delete;
    ~AviWriter();

    bool Ok() const { return ok_; }

    // The picture has the format's size.
    void WriteFrame(const Image& picture);
    Status Finish();

private:
    class Output;
    std::unique_ptr<Output> output_;
    bool ok_;
};

}  // namespace qz::media
