#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>

namespace qz {

// These read the number at the start of a text, after blanks, in no locale's manner but C's. A text that does
// not start with a number gives 0. An integer out of range gives the nearest one; such a real gives 0.
// A real may have a decimal comma, as people in many countries type it into a field: "1,5" is 1.5. No
// text that is read as a real holds a comma in any other role.
int32_t ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

// A text that is nothing but decimal digits, with blanks around them, gives its number, up to the largest
// int; any other text gives nothing.
std::optional<int32_t> ParseUnsigned(std::string_view text);

inline float FiniteOr(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

inline float DivideOrZero(float dividend, float divisor) {
    return divisor == 0.0f ? 0.0f : FiniteOr(dividend / divisor, 0.0f);
}

// The only way from a real to an integer: towards zero, saturating, and 0 for what is not a number.
inline int32_t TruncateToInt(double value) {
    using Limits = std::numeric_limits<int32_t>;
    return std::isnan(value) ? 0
                             : static_cast<int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// The same for a colour channel.
inline uint8_t TruncateToByte(float value) {
    return static_cast<uint8_t>(value > 0.0f ? std::min(value, 255.0f) : 0.0f);
}

// Counts and indices are ints throughout; this is a container's size as one.
inline int CountOf(const auto& container) {
    return static_cast<int>(std::size(container));
}

inline bool IsIndexOf(int index, const auto& container) {
    return index >= 0 && index < CountOf(container);
}

}  // namespace qz
