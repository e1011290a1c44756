#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "base/big_endian.h"
#include "platform/media/decoders_private.h"

namespace qz::media {
namespace {

// The sides that a header gives, as wide as the fields that hold them, or nothing where the start of the file
// does not tell them. Only the decoder says whether the rest of the file is sound.
struct StatedSize {
    int64_t width = 0;
    int64_t height = 0;
};

std::optional<StatedSize> PngSize(ByteSpan head) {
    ByteReader in(head);
    in.Skip(16);  // The signature and the header chunk's length and type.
    const StatedSize size{ReadBigEndian<uint32_t>(in), ReadBigEndian<uint32_t>(in)};
    return in.Ok() ? std::optional(size) : std::nullopt;
}

std::optional<StatedSize> BmpSize(ByteSpan head) {
    constexpr uint32_t kCoreHeaderBytes = 12;
    ByteReader in(head);
    in.Skip(14);
    const uint32_t headerBytes = in.U32();
    StatedSize size;
    if (headerBytes == kCoreHeaderBytes) {
        size = {in.U16(), in.U16()};
    } else {
        size.width = in.I32();
        const int64_t height = in.I32();
        size.height = height < 0 ? -height : height;  // Rows from the top.
    }
    return in.Ok() ? std::optional(size) : std::nullopt;
}

std::optional<StatedSize> DdsSize(ByteSpan head) {
    ByteReader in(head);
    in.Skip(12);
    const int64_t height = in.U32();
    const StatedSize size{in.U32(), height};
    return in.Ok() ? std::optional(size) : std::nullopt;
}

std::optional<StatedSize> TgaSize(ByteSpan head) {
    ByteReader in(head);
    in.Skip(12);
    const StatedSize size{in.U16(), in.U16()};
    return in.Ok() ? std::optional(size) : std::nullopt;
}

// The sides come in the first frame header, after any number of other segments.
std::optional<StatedSize> JpegSize(ByteSpan head) {
    constexpr int kFill = 0xFF;
    constexpr int kScan = 0xDA;
    ByteReader in(head);
    in.Skip(2);
    while (in.Ok()) {
        if (in.U8() != kFill)
            return std::nullopt;
        int marker = in.U8();
        while (marker == kFill && in.Ok())
            marker = in.U8();
        const bool standsAlone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9);
        if (standsAlone)
            continue;
        if (marker == kScan)
            return std::nullopt;
        const int length = ReadBigEndian<uint16_t>(in);
        const bool isFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            in.Skip(1);  // The precision.
            const int64_t height = ReadBigEndian<uint16_t>(in);
            const StatedSize size{ReadBigEndian<uint16_t>(in), height};
            return in.Ok() ? std::optional(size) : std::nullopt;
        }
        in.Skip(std::max(length - 2, 0));
    }
    return std::nullopt;
}

// Words of text, apart at blanks and line ends, with comments from '#' to the line's end before them: the
// magic, the width and the height. The decoder keeps 31 letters of a word and drops the one after them.
std::optional<StatedSize> PpmSize(ByteSpan head) {
    constexpr size_t kMostLetters = 31;
    const std::string_view text = AsText(head);
    const auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    size_t at = 0;
    std::array<std::string, 3> words;
    for (std::string& word : words) {
        char c = ' ';
        while (at < text.size()) {
            c = text[at++];
            if (c == '#') {
                while (c != '\n' && at < text.size())
                    c = text[at++];
            } else if (!isSpace(c)) {
                break;
            }
        }
        while (at < text.size() && !isSpace(c) && word.size() < kMostLetters) {
            word += c;
            c = text[at++];
        }
        if (at >= text.size())
            return std::nullopt;  // The rest of the file might have made the word longer.
    }
    // As atoi reads it, which is how the decoder does: a number too large for a long is the largest long, and
    // then only its low 32 bits count.
    const auto number = [](const std::string& word) -> int64_t {
        return static_cast<int32_t>(std::strtol(word.c_str(), nullptr, 10));
    };
    return StatedSize{number(words[1]), number(words[2])};
}

constexpr struct {
    std::string_view signature;
    std::optional<StatedSize> (*size)(ByteSpan);
} kHeaders[] = {
    {"\x89PNG", PngSize}, {"\xFF\xD8", JpegSize}, {"BM", BmpSize},
    {"P3", PpmSize},      {"P6", PpmSize},        {"DDS ", DdsSize},
};

std::optional<StatedSize> StatedSizeOf(ByteSpan head) {
    for (const auto& header : kHeaders) {
        if (AsText(head).starts_with(header.signature))
            return header.size(head);
    }
    return MayBeTga(head) ? TgaSize(head) : std::nullopt;
}

// Only what is certainly too large: other faults, the decoder tells from the whole file.
Status Refusing(const std::optional<StatedSize>& size) {
    if (size && (size->width > kMaxImageSide || size->height > kMaxImageSide))
        return FileError{FileFault::PICTURE_TOO_LARGE};
    return {};
}

}  // namespace

FileCheck ImageFileCheck() {
    constexpr size_t kHeadBytes = size_t{64} << 10;  // Room for the segments that come before a JPEG's frame.
    return {kHeadBytes, [](ByteSpan head, uint64_t) { return Refusing(StatedSizeOf(head)); }};
}

FileCheck QziFileCheck() {
    return {kQziHeaderBytes, [](ByteSpan head, uint64_t fileBytes) -> Status {
                ByteReader in(head);
                in.Skip(8);
                const StatedSize size{in.I32(), in.I32()};
                if (fileBytes > kMostQziBytes)
                    return FileError{FileFault::DAMAGED};
                return Refusing(in.Ok() ? std::optional(size) : std::nullopt);
            }};
}

}  // namespace qz::media
