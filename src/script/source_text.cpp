/*
 * Converts between a script file's code page 932 bytes and text with plain '\n' line ends, keeping
 * in `crLf` which line ends to write back.
 */
#include "script/source_text.h"

#include <algorithm>

#include "base/text.h"

namespace qz {

std::optional<SourceText> ReadSourceText(ByteSpan file) {
    const std::string_view bytes = AsText(file);
    if (bytes.find('\0') != bytes.npos)
        return std::nullopt;

    // "a\nb" gives false. Any '\r' gives true, and so does a file without line ends, such as an
    // empty one.
    SourceText source{.crLf = bytes.find('\r') != bytes.npos || bytes.find('\n') == bytes.npos};
    char previous = 0;
    // Each '\r' becomes '\n', and a '\n' right after it is dropped: "a\r\nb" and "a\rb" both
    // become "a\nb".
    for (const char byte : DecodeCp932(bytes)) {
        if (byte != '\n' || previous != '\r')
            source.text += byte == '\r' ? '\n' : byte;
        previous = byte;
    }
    return source;
}

std::optional<int> FindUnstorableLine(std::string_view text) {
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        if (line.find('\0') != line.npos || !EncodeCp932(line))
            return number;
        // The last line may lack its newline: for "ab", size + 1 is 3, but only 2 characters can
        // be removed.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return std::nullopt;
}

Bytes WriteSourceText(const SourceText& source) {
    Bytes file;
    for (const char byte : EncodeCp932Lossy(source.text)) {
        if (byte == '\n' && source.crLf)
            file.push_back('\r');
        file.push_back(static_cast<uint8_t>(byte));
    }
    return file;
}

}  // namespace qz
