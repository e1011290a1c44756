/*
 * Reads the last frame from the device, cuts a rectangle out of it if asked, and saves either as a
 * BMP. Both ways of saving end in SaveBmp, which reports an empty picture as a write error and
 * creates no file.
 */
#include "render/capture.h"

#include "base/files.h"
#include "platform/gpu/device.h"
#include "platform/media/image_files.h"

namespace qz {
namespace {

Status SaveBmp(const Path& path, const Image& image) {
    if (image.pixels.empty())
        return FileError{FileFault::CANNOT_WRITE};
    return SaveFile(path, media::EncodeBmp(image));
}

}  // namespace

Image ReadBackBuffer() {
    return gpu::ReadFrame();
}

Image ReadBackBufferRect(Rect area) {
    const Image frame = ReadBackBuffer();
    Image image({area.width, area.height});
    // Visits only the overlap with the frame. For an area at x = -10 and 50 wide, x starts at 10;
    // for one at x = 600 and 100 wide in a 640 wide frame, it stops before 40. Without overlap the
    // loops do nothing.
    for (int y = std::max(-area.y, 0); y < std::min(area.height, frame.size.height - area.y); ++y) {
        for (int x = std::max(-area.x, 0); x < std::min(area.width, frame.size.width - area.x); ++x)
            image.At(x, y) = frame.At(area.x + x, area.y + y);
    }
    return image;
}

Status SaveBackBuffer(const Path& path) {
    return SaveBmp(path, ReadBackBuffer());
}

Status SaveBackBufferRect(const Path& path, Rect area) {
    return SaveBmp(path, ReadBackBufferRect(area));
}

}  // namespace qz
