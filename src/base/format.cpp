/*
 * Expands a pattern in one walk from left to right: each argument takes the next placeholder, the
 * text before it is copied, and whatever follows the last one filled is appended unchanged.
 * FormatList cuts out the options, Fill pads and Spell writes the value. The argument's own type
 * decides the spelling, not the letter in the pattern.
 */
#include "base/format.h"

#include <array>
#include <charconv>

#include "base/numbers.h"

namespace qz {
namespace {

constexpr int kDefaultPrecision = 6;

std::string Spell(const FormatArgument& argument, int precision) {
    if (const auto* text = std::get_if<std::string_view>(&argument))
        return std::string(*text);
    if (const auto* integer = std::get_if<int64_t>(&argument))
        return std::to_string(*integer);
    // The largest double has 309 digits before the point, so with a sign and the point there is
    // room for 89 decimals.
    std::array<char, 400> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), std::get<double>(argument),
                                   std::chars_format::fixed, precision);
    return {digits.data(), end.ptr};
}

// `options` is what stands between the percent sign and the letter.
std::string Fill(std::string_view options, const FormatArgument& argument) {
    const size_t dot = options.find('.');
    std::string text = Spell(
        argument, dot == std::string_view::npos ? kDefaultPrecision : ParseInt(options.substr(dot + 1)));
    // ParseInt stops at the dot, so "4.3" gives width 4: 1.5 becomes "1.500", already longer, and
    // gets no padding.
    const auto padding = static_cast<size_t>(std::max(0, ParseInt(options) - CountOf(text)));
    // Zeros go behind the sign: -5 with "03" becomes "-05".
    if (options.starts_with('0'))
        return text.insert(text.starts_with('-') ? 1 : 0, padding, '0');
    return text.insert(0, padding, ' ');
}

}  // namespace

std::string FormatList(Pattern pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    std::string_view rest = pattern.text;
    for (const FormatArgument& argument : arguments) {
        const size_t percent = rest.find('%');
        // With no percent sign left this finds nothing either, so surplus arguments are dropped.
        const size_t letter = rest.find_first_of("sdf", percent);
        if (letter == std::string_view::npos)
            break;
        text += rest.substr(0, percent);
        text += Fill(rest.substr(percent + 1, letter - percent - 1), argument);
        rest.remove_prefix(letter + 1);
    }
    return text.append(rest);
}

}  // namespace qz
