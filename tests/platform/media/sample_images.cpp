#include "platform/media/sample_images.h"

#include <zlib.h>

#include "base/byte_writer.h"

namespace qz::media {
namespace {

void Words(ByteWriter& out, std::initializer_list<uint32_t> words) {
    for (const uint32_t word : words)
        out.U32(word);
}

// `channels` names the bytes of a pixel in their order.
void Row(ByteWriter& out, int y, std::string_view channels) {
    const Image picture = SamplePicture();
    for (int x = 0; x < picture.size.width; ++x) {
        const Rgba pixel = picture.At(x, y);
        for (const char channel : channels)
            out.U8(channel == 'r' ? pixel.r : channel == 'g' ? pixel.g : channel == 'b' ? pixel.b : pixel.a);
    }
}

Bytes Bmp() {
    ByteWriter out;
    out.Raw(AsBytes("BM"));
    Words(out, {78, 0, 54, 40, 3, 2, 24 << 16 | 1, 0, 24, 0, 0, 0, 0});
    for (const int y : {1, 0}) {
        Row(out, y, "bgr");
        out.Zeros(3);
    }
    return *out.Finish();
}

Bytes PaletteBmp() {
    ByteWriter out;
    out.Raw(AsBytes("BM"));
    Words(out, {86, 0, 78, 40, 3, 2, 8 << 16 | 1, 0, 8, 0, 0, 6, 0});
    for (const Rgba pixel : SamplePicture().pixels)
        out.Raw(Bytes{pixel.b, pixel.g, pixel.r, 0});
    out.Raw(Bytes{3, 4, 5, 0, 0, 1, 2, 0});
    return *out.Finish();
}

// Rows from the bottom: the first given pixel by pixel, the second as runs of one pixel each.
Bytes RunLengthBmp() {
    ByteWriter out;
    out.Raw(AsBytes("BM"));
    Words(out, {94, 0, 78, 40, 3, 2, 8 << 16 | 1, 1, 16, 0, 0, 6, 0});
    for (const Rgba pixel : SamplePicture().pixels)
        out.Raw(Bytes{pixel.b, pixel.g, pixel.r, 0});
    out.Raw(Bytes{0, 3, 3, 4, 5, 0, 0, 0});  // Three pixels, padded to a whole word, and the end of the row.
    out.Raw(Bytes{1, 0, 1, 1, 1, 2, 0, 1});  // Three runs, and the end of the picture.
    return *out.Finish();
}

Bytes RunLengthTga() {
    ByteWriter out;
    out.Raw(Bytes{0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 2, 0, 32, 8});
    for (const int y : {1, 0}) {
        out.U8(2);
        Row(out, y, "bgra");
    }
    return *out.Finish();
}

Bytes Ppm() {
    ByteWriter out;
    out.Raw(AsBytes("P6\n# comment\n3 2\n255\n"));
    Row(out, 0, "rgb");
    Row(out, 1, "rgb");
    return *out.Finish();
}

Bytes Dds() {
    ByteWriter out;
    out.Raw(AsBytes("DDS "));
    Words(out, {124, 0x100F, 2, 3, 12, 0, 0});
    out.Zeros(44);
    Words(out, {32, 0x41, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, 0x1000, 0, 0, 0, 0});
    Row(out, 0, "bgra");
    Row(out, 1, "bgra");
    return *out.Finish();
}

void Chunk(ByteWriter& out, std::string_view type, ByteSpan data) {
    const std::string body = std::string(type).append(AsText(data));
    out.U32(__builtin_bswap32(data.size()));
    out.Raw(AsBytes(body));
    out.U32(__builtin_bswap32(crc32(0, AsBytes(body).data(), body.size())));
}

// The rows of a PNG file, each after its filter byte, under the header's thirteen bytes.
Bytes Png(ByteSpan header, ByteSpan rows) {
    uLongf size = compressBound(rows.size());
    Bytes packed(size);
    compress(packed.data(), &size, rows.data(), rows.size());

    ByteWriter out;
    out.Raw(AsBytes("\x89PNG\r\n\x1A\n"));
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", ByteSpan(packed).first(size));
    Chunk(out, "IEND", {});
    return *out.Finish();
}

// With 16 bits to a sample, which must not change the brightness.
Bytes DeepPng() {
    ByteWriter rows;
    for (const int y : {0, 1}) {
        rows.U8(0);
        Row(rows, y, "rrggbb");
    }
    return Png(Bytes{0, 0, 0, 3, 0, 0, 0, 2, 16, 2, 0, 0, 0}, *rows.Finish());
}

}  // namespace

Image SamplePicture() {
    Image picture({3, 2});
    picture.pixels = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}, {10, 100, 200}, {255, 255, 255}};
    return picture;
}

std::vector<SampleFile> LosslessSampleFiles() {
    return {{"BMP", Bmp()},
            {"BMP with a palette", PaletteBmp()},
            {"BMP of runs", RunLengthBmp()},
            {"TGA", RunLengthTga()},
            {"PPM", Ppm()},
            {"DDS", Dds()},
            {"PNG", DeepPng()}};
}

Bytes SampleQzi(Size announced) {
    ByteWriter out;
    Words(out, {77, 88});
    out.I32(announced.width);
    out.I32(announced.height);
    Row(out, 0, "bgra");
    Row(out, 1, "bgra");
    return *out.Finish();
}

Bytes PngOfNoPixels() {
    return Png(Bytes{0, 0, 0, 0, 0, 0, 0, 0, 8, 6, 0, 0, 0}, {});
}

}  // namespace qz::media
