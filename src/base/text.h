#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qz {

// Text is UTF-8 in memory and code page 932 in files.

// Whether the byte starts a character of two, whose second byte may look like '\', '{' or '}'.
bool IsCp932Lead(char byte);

// Never fails: a byte that is no character becomes a private-use character which encodes to that byte again,
// so a name that an old file holds cut in the middle of a character survives loading and saving.
std::string DecodeCp932(std::string_view bytes);

// Nothing when some character would not come back as itself.
std::optional<std::string> EncodeCp932(std::string_view text);

// For captions and other names that refer to nothing: a character without a code becomes '?'.
std::string EncodeCp932Lossy(std::string_view text);

size_t Cp932Length(std::string_view text);

// A field of n bytes holds n - 1 bytes of code page 932 and a terminator.
inline constexpr size_t kShortField = 32;
inline constexpr size_t kLongField = 256;

// The longest run of whole characters from the start of the text that the field holds.
std::string CutToField(std::string_view text, size_t fieldBytes);

// Whether the field holds the text exactly, as it must when the text names another file.
bool FitsField(std::string_view text, size_t fieldBytes);

// Ignores the case of ASCII letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace qz
