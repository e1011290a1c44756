/*
 * Reads and writes PNG files in memory through libpng's simplified interface, with four 8-bit
 * channels a pixel. Reading takes two steps, so that the size is checked before any pixels are
 * allocated.
 */
#include <png.h>

#include "platform/media/decoders_private.h"

namespace qz::media {

Result<Image> DecodePng(ByteSpan file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size()) ||
        !IsAcceptedSize(png.width, png.height)) {
        png_image_free(&png);
        return FileError{FileFault::DAMAGED};
    }

    png.format = PNG_FORMAT_RGBA;
    // The library would take 16-bit samples for linear light, and brighten them.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image({static_cast<int>(png.width), static_cast<int>(png.height)});
    // This frees the library's state itself, whether or not it succeeds. A row stride of zero
    // means rows without padding.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        return FileError{FileFault::DAMAGED};
    return image;
}

Bytes EncodePng(const Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.size.width),
                  .height = static_cast<png_uint_32>(image.size.height),
                  .format = PNG_FORMAT_RGBA};
    // An upper bound for the file, which the call below replaces with the true size.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes file(size);
    png_image_write_to_memory(&png, file.data(), &size, 0, image.pixels.data(), 0, nullptr);
    file.resize(size);
    return file;
}

}  // namespace qz::media
