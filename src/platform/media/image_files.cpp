/*
 * Recognizes picture files by their first bytes and hands them to the matching decoder, and reads
 * the raw QZI format and writes BMP files itself. It also holds two plain operations on decoded
 * images, the colour key and nearest resampling.
 */
#include "platform/media/image_files.h"

#include <algorithm>
#include <string_view>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "platform/media/bitmap_rows_private.h"
#include "platform/media/decoders_private.h"

namespace qz::media {
namespace {

struct SignedFormat {
    std::string_view signature;
    Result<Image> (*decode)(ByteSpan);
};

constexpr SignedFormat kSignedFormats[] = {
    {"\x89PNG", DecodePng}, {"\xFF\xD8", DecodeJpeg}, {"BM", DecodeBmp},
    {"P3", DecodePpm},      {"P6", DecodePpm},        {"DDS ", DecodeDds},
};

}  // namespace

Result<Image> DecodeImage(ByteSpan file) {
    for (const SignedFormat& format : kSignedFormats) {
        if (AsText(file).starts_with(format.signature))
            return format.decode(file);
    }
    // A file that ends within a signature was cut.
    for (const SignedFormat& format : kSignedFormats) {
        // An empty file ends up here too, since every signature starts with nothing.
        if (format.signature.starts_with(AsText(file)))
            return FileError{FileFault::DAMAGED};
    }
    // TGA comes last because its test is a loose one that files of other kinds could pass.
    if (MayBeTga(file))
        return DecodeTga(file);
    return FileError{FileFault::WRONG_FORMAT};
}

Result<Image> DecodeQzi(ByteSpan file) {
    ByteReader in(file);
    in.Skip(8);
    const Size size{in.I32(), in.I32()};
    // Checked before the image is allocated. Dividing what remains, instead of multiplying the
    // sides by four, counts whole pixels; bytes beyond the last one are ignored.
    if (!IsAcceptedSize(size.width, size.height) ||
        in.Remaining() / sizeof(Rgba) < static_cast<size_t>(size.width) * size.height)
        return FileError{FileFault::DAMAGED};

    Image image(size);
    for (Rgba& pixel : image.pixels) {
        const ByteSpan bgra = in.Take(sizeof(Rgba));
        pixel = {bgra[2], bgra[1], bgra[0], bgra[3]};
    }
    return image;
}

void ApplyColorKey(Image& image) {
    std::ranges::replace(image.pixels, Rgba{0, 0, 0, 255}, Rgba{0, 0, 0, 0});
}

Image ResampleNearest(const Image& source, Size size) {
    Image image(size);
    for (int y = 0; y < size.height; ++y) {
        // Integer division rounds down: from 4 columns to 2, columns 0 and 2 are taken, and from 2
        // to 4, columns 0, 0, 1 and 1.
        for (int x = 0; x < size.width; ++x)
            image.At(x, y) =
                source.At(x * source.size.width / size.width, y * source.size.height / size.height);
    }
    return image;
}

Bytes EncodeBmp(const Image& image) {
    constexpr int kFileHeaderBytes = 14;
    constexpr int kInfoHeaderBytes = 40;
    const auto [width, height] = image.size;
    Bytes rows;
    PackBitmapRows(image, rows);

    ByteWriter out;
    out.Raw(AsBytes("BM"));
    // The size of the whole file. A 2 by 2 image has rows of 6 bytes padded to 8, so this is 14 +
    // 40 + 16 = 70.
    out.I32(kFileHeaderBytes + kInfoHeaderBytes + CountOf(rows));
    out.Zeros(4);
    out.I32(kFileHeaderBytes + kInfoHeaderBytes);
    out.I32(kInfoHeaderBytes);
    out.I32(width);
    // A positive height means that the rows run from the bottom, as PackBitmapRows lays them out.
    out.I32(height);
    out.U16(1);  // Planes.
    out.U16(kBitmapPixelBytes * 8);
    out.I32(0);  // No compression.
    out.I32(CountOf(rows));
    out.Zeros(16);  // No resolution and no palette.
    out.Raw(rows);
    return *out.Finish();
}

}  // namespace qz::media
