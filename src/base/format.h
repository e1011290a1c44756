#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace qz {

// A text with the placeholders %s, %d and %f, each with an optional width and precision ("%02d", "%4.3f").
// It can only be made from a constant, so text from a user or a file is never taken for a pattern.
struct Pattern {
    consteval Pattern(const char* constant) : text(constant) {}

    std::string_view text;
};

using FormatArgument = std::variant<std::string_view, int64_t, double>;

std::string FormatList(Pattern pattern, std::initializer_list<FormatArgument> arguments);

// Fills the placeholders in order. Reals get a decimal point in every locale.
template <typename... Arguments>
std::string Format(Pattern pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace qz
