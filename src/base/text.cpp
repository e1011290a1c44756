/*
 * Converts between UTF-8 and code page 932 one character at a time through iconv. Decoding turns
 * bytes without a counterpart into private-use characters, and encoding turns those back into the
 * same bytes. The strict functions build on the lossy encoder: EncodeCp932 decodes its result and
 * compares it with the input, and FitsField adds the limits of a field.
 */
#include "base/text.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <iconv.h>

namespace qz {
namespace {

// Converts one character at a time, so that the caller decides what becomes of one that has no counterpart.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    // A copy would close the same handle twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() {
        if (IsOpen())
            iconv_close(handle_);
    }

    std::optional<std::string> Convert(std::string_view character) {
        std::array<char, 8> converted{};
        char* in = const_cast<char*>(character.data());
        char* out = converted.data();
        size_t inLeft = character.size();
        size_t outLeft = converted.size();
        // A positive return counts characters that iconv replaced by something similar. That is
        // refused like an error, so only exact conversions pass.
        if (!IsOpen() || iconv(handle_, &in, &inLeft, &out, &outLeft) != 0 || out == converted.data())
            return std::nullopt;
        return std::string(converted.data(), out);
    }

private:
    // iconv_open reports failure as -1. Conversion then gives nothing: other than ASCII, decoding
    // yields stray bytes and encoding yields '?', except for strays.
    bool IsOpen() const { return reinterpret_cast<intptr_t>(handle_) != -1; }

    iconv_t handle_;
};

bool IsAscii(char byte) {
    return static_cast<uint8_t>(byte) < 0x80;
}

bool IsUtf8Continuation(char byte) {
    return (static_cast<uint8_t>(byte) & 0xC0) == 0x80;
}

// The stray byte b is U+F700 + b, a private-use range that code page 932 does not map.
std::string EscapeStrayByte(char byte) {
    const auto value = static_cast<uint8_t>(byte);
    // Byte 0x81 becomes EF 9E 81, which is U+F781: its top two bits go into the second byte and
    // its low six into the third.
    return {'\xEF', static_cast<char>(0x9C | value >> 6), static_cast<char>(0x80 | (value & 0x3F))};
}

std::optional<char> UnescapeStrayByte(std::string_view character) {
    // Stray bytes are 0x80 and above, so their top two bits are 2 or 3, and only 9E and 9F can
    // stand in the middle.
    if (character.size() != 3 || character[0] != '\xEF' || (character[1] != '\x9E' && character[1] != '\x9F'))
        return std::nullopt;
    return static_cast<char>((character[1] & 0x03) << 6 | (character[2] & 0x3F));
}

std::string_view TakeUtf8Character(std::string_view& text) {
    // One byte is taken even if it is malformed, so the callers' loops always advance. The text
    // must not be empty.
    size_t length = 1;
    while (!IsAscii(text[0]) && length < text.size() && IsUtf8Continuation(text[length]))
        ++length;
    const std::string_view character = text.substr(0, length);
    text.remove_prefix(length);
    return character;
}

std::string EncodeCharacter(std::string_view character) {
    // An iconv handle carries conversion state, so each thread has its own, kept open between
    // calls.
    thread_local Converter encoder("CP932", "UTF-8");
    // ASCII goes around iconv, so a backslash stays a backslash however the library maps that
    // byte.
    if (IsAscii(character[0]))
        return std::string(character);
    if (const auto stray = UnescapeStrayByte(character))
        return {*stray};
    return encoder.Convert(character).value_or("?");
}

char ToLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool IsCp932Lead(char byte) {
    const auto value = static_cast<uint8_t>(byte);
    // The bytes from 0xA0 to 0xDF between the two ranges do not start a pair; the half-width
    // katakana lie there.
    return (value >= 0x81 && value <= 0x9F) || (value >= 0xE0 && value <= 0xFC);
}

std::string DecodeCp932(std::string_view bytes) {
    thread_local Converter decoder("UTF-8", "CP932");
    std::string text;
    while (!bytes.empty()) {
        // At the end of the text substr gives a lead byte alone, which does not convert and is
        // kept as a stray.
        const std::string_view character = bytes.substr(0, IsCp932Lead(bytes[0]) ? 2 : 1);
        size_t used = 1;
        if (IsAscii(bytes[0])) {
            text += bytes[0];
        } else if (const auto decoded = decoder.Convert(character)) {
            text += *decoded;
            used = character.size();
        } else {
            // The second half of an unassigned code must not start a character: encoded by another of its
            // codes, that one could join up with the first half.
            used = IsAscii(character.back()) ? 1 : character.size();
            for (const char stray : character.substr(0, used))
                text += EscapeStrayByte(stray);
        }
        bytes.remove_prefix(used);
    }
    return text;
}

std::optional<std::string> EncodeCp932(std::string_view text) {
    std::string bytes = EncodeCp932Lossy(text);
    // The round trip catches characters replaced by '?' as well as those whose code decodes to a
    // different character.
    if (DecodeCp932(bytes) != text)
        return std::nullopt;
    return bytes;
}

std::string EncodeCp932Lossy(std::string_view text) {
    std::string bytes;
    while (!text.empty())
        bytes += EncodeCharacter(TakeUtf8Character(text));
    return bytes;
}

size_t Cp932Length(std::string_view text) {
    return EncodeCp932Lossy(text).size();
}

std::string CutToField(std::string_view text, size_t fieldBytes) {
    std::string kept;
    for (size_t length = 0; !text.empty();) {
        const std::string_view character = TakeUtf8Character(text);
        length += EncodeCharacter(character).size();
        // Lengths count encoded bytes, and one byte is left for the terminator: of two-byte
        // characters a field of 32 keeps 15, as the sixteenth would bring the length to 32.
        if (length >= fieldBytes)
            break;
        kept += character;
    }
    return kept;
}

bool FitsField(std::string_view text, size_t fieldBytes) {
    const auto bytes = EncodeCp932(text);
    // A zero byte inside the text would end the field early.
    return bytes && bytes->size() < fieldBytes && bytes->find('\0') == std::string::npos;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Bytes beyond ASCII are compared as they are.
    return std::ranges::equal(a, b, {}, ToLowerAscii, ToLowerAscii);
}

}  // namespace qz
