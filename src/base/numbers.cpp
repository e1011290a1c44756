/*
 * Reads numbers with std::from_chars, which ignores the locale, after stripping the leading blanks
 * and the plus sign that it would not accept.
 */
#include "base/numbers.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace qz {
namespace {

std::string_view SkipBlanksAndPlus(std::string_view text) {
    while (!text.empty() && (text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r')))
        text.remove_prefix(1);
    // "+-5" keeps its plus, so it fails to parse and gives 0 instead of -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return text;
}

}  // namespace

int32_t ParseInt(std::string_view text) {
    using Limits = std::numeric_limits<int32_t>;
    text = SkipBlanksAndPlus(text);
    int32_t value = 0;
    // The blanks are gone, so the first character tells which limit was passed. Any other failure
    // leaves the value at 0.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return text[0] == '-' ? Limits::min() : Limits::max();
    return value;
}

std::optional<int32_t> ParseUnsigned(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Only digits are left, so this can saturate upwards alone: "99999999999" gives 2147483647.
    return ParseInt(text);
}

float ParseFloat(std::string_view text) {
    std::string number(SkipBlanksAndPlus(text));
    std::ranges::replace(number, ',', '.');
    float value = 0.0f;
    // This accepts "inf" and "nan" too, which FiniteOr then turns into 0.
    std::from_chars(number.data(), number.data() + number.size(), value);
    return FiniteOr(value, 0.0f);
}

}  // namespace qz
