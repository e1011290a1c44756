#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"

namespace qz {

// A script as it is edited and compiled. Its lines end with '\n', whatever they do in its file.
struct SourceText {
    std::string text;
    bool crLf = true;
};

// Nothing for a file that is no text, which editing would destroy.
std::optional<SourceText> ReadSourceText(ByteSpan file);

// The number, from 1, of the first line that a file could not hold.
std::optional<int> FindUnstorableLine(std::string_view text);

// The text must have no such line.
Bytes WriteSourceText(const SourceText& source);

}  // namespace qz
