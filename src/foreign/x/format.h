#pragma once

#include <cstdint>
#include <string_view>

namespace qz {

// The header has four fields of four characters: the magic, the version, the form and the bits of a real.
inline constexpr std::string_view kXMagic = "xof ";
inline constexpr size_t kXHeaderFieldBytes = 4;
inline constexpr size_t kXHeaderBytes = 4 * kXHeaderFieldBytes;

// What each token of the binary form starts with. The other codes occur in templates and carry no data.
enum class XCode : uint16_t {
    NAME = 1,
    STRING = 2,
    INTEGER = 3,
    GUID = 5,
    INTEGER_LIST = 6,
    REAL_LIST = 7,
    OPEN_BRACE = 10,
    CLOSE_BRACE = 11,
    COMMA = 19,
    SEMICOLON = 20,
    TEMPLATE = 31,
};

}  // namespace qz
