#include <cstdlib>
#include <utility>

#include "platform/media/decoders_private.h"

namespace qz::media {
namespace {

enum BmpCompression : uint32_t {
    BMP_PLAIN = 0,
    BMP_RUNS_8 = 1,
    BMP_RUNS_4 = 2,
    BMP_MASKS = 3,
    BMP_ALPHA_MASKS = 6,
};

struct BmpHeader {
    uint32_t pixelsAt = 0;
    int64_t width = 0;
    int64_t height = 0;
    int64_t bitsPerPixel = 0;
    uint32_t compression = BMP_PLAIN;
};

BmpHeader ReadBmpHeader(ByteReader& in) {
    constexpr uint32_t kCoreHeaderBytes = 12;
    BmpHeader header;
    in.Skip(10);
    header.pixelsAt = in.U32();
    if (in.U32() == kCoreHeaderBytes) {
        header.width = in.U16();
        header.height = in.U16();
        in.Skip(2);  // The planes.
        header.bitsPerPixel = in.U16();
    } else {
        header.width = in.I32();
        header.height = std::abs(int64_t{in.I32()});  // Rows from the top.
        in.Skip(2);
        header.bitsPerPixel = in.U16();
        header.compression = in.U32();
    }
    return header;
}

// Rows from the bottom, each of runs of one colour and of stretches of pixels given one by one, which are
// padded to whole words. Codes end a row or the picture, or move on. A file may leave out the codes after
// the last pixel of the last row.
bool RunsReachTheEnd(ByteReader& in, const BmpHeader& header) {
    int64_t x = 0;
    int64_t y = 0;
    while (y < header.height) {
        if (in.Remaining() == 0)
            return y == header.height - 1 && x >= header.width;
        const int count = in.U8();
        const int code = in.U8();
        if (count > 0) {
            x += count;
        } else if (code == 0) {
            x = 0;
            ++y;
        } else if (code == 1) {
            return in.Ok();
        } else if (code == 2) {
            x += in.U8();
            y += in.U8();
        } else {
            const int bytes = header.compression == BMP_RUNS_4 ? (code + 1) / 2 : code;
            in.Skip(bytes + bytes % 2);
            x += code;
        }
        if (!in.Ok())
            return false;
    }
    return true;
}

}  // namespace

// The decoder would read rows that lack their padding without it, which shears the picture, and leaves what a
// run-length file lacks as the frame held it.
bool HoldsAllBmpPixels(ByteSpan file) {
    ByteReader in(file);
    const BmpHeader header = ReadBmpHeader(in);
    if (!in.Ok() || !IsAcceptedSize(header.width, header.height))
        return true;
    ByteReader pixels(file);
    pixels.Skip(header.pixelsAt);
    switch (header.compression) {
    case BMP_PLAIN:
    case BMP_MASKS:
    case BMP_ALPHA_MASKS: {
        const int64_t rowBytes = (header.width * header.bitsPerPixel + 31) / 32 * 4;
        return pixels.Ok() && std::cmp_greater_equal(pixels.Remaining(), rowBytes * header.height);
    }
    case BMP_RUNS_8:
    case BMP_RUNS_4:
        return pixels.Ok() && RunsReachTheEnd(pixels, header);
    default:
        return true;
    }
}

// The decoder leaves what a run-length file lacks as the frame held it. Each packet holds up to 128 pixels,
// with one value for all of them or a value for each.
bool HoldsAllTgaPixels(ByteSpan file) {
    constexpr int kRunLengthBit = 8;
    constexpr int kRepeatBit = 0x80;
    ByteReader in(file);
    const int idBytes = in.U8();
    const bool hasPalette = in.U8() == 1;
    const int imageType = in.U8();
    in.Skip(2);
    const int paletteEntries = in.U16();
    const int paletteBytes = (in.U8() + 7) / 8;
    in.Skip(4);
    const int64_t width = in.U16();
    int64_t pixels = width * in.U16();
    const int pixelBytes = (in.U8() + 7) / 8;
    in.Skip(1);
    if (!in.Ok() || !(imageType & kRunLengthBit))
        return true;

    in.Skip(idBytes + (hasPalette ? paletteEntries * paletteBytes : 0));
    while (pixels > 0 && in.Ok()) {
        const int packet = in.U8();
        const int count = (packet & ~kRepeatBit) + 1;
        in.Skip(packet & kRepeatBit ? pixelBytes : count * pixelBytes);
        pixels -= count;
    }
    return in.Ok();
}

}  // namespace qz::media
