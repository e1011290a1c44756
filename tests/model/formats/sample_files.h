#pragma once

#include <array>
#include <bit>

#include "base/bytes.h"

namespace qz {

// Native files laid out field by field, with no help from the program's writers.

// "ソ表.bmp" in code page 932, where the second byte of both characters is a backslash.
inline constexpr std::string_view kStoredImageName = "\x83\x5C\x95\x5C.bmp";

// An int or a float takes four bytes, a text its length and its bytes, and bytes stand as they are.
template <typename... Fields>
Bytes Lay(const Fields&... fields) {
    Bytes bytes;
    const auto append = [&]<typename Field>(const Field& field) {
        Bytes more;
        if constexpr (std::is_arithmetic_v<Field>) {
            static_assert(sizeof field <= 4);
            const auto raw = std::bit_cast<std::array<uint8_t, sizeof field>>(field);
            more.assign(raw.begin(), raw.end());
        } else if constexpr (std::is_same_v<Field, Bytes>) {
            more = field;
        } else {
            const std::string_view text = field;
            more = Lay(static_cast<int>(text.size()), Bytes(text.begin(), text.end()));
        }
        for (const uint8_t byte : more)
            bytes.push_back(byte);
    };
    (append(fields), ...);
    return bytes;
}

Bytes Shorts(auto... values) {
    return Lay(static_cast<uint16_t>(values)...);
}

Bytes Header(std::string_view magic, int version);

// The file with the first occurrence of some fields replaced.
Bytes Replaced(const Bytes& file, const Bytes& fields, const Bytes& replacement);

inline constexpr int kQzpVersions[] = {2000080, 2001010, 2001050, 2001060, 2002000,
                                       2002020, 2002100, 2003030, 2004002, 2005000};

// Five vertices, a textured quad (a pentagon where the version allows one) and a plain triangle.
Bytes SampleQzp(int version = 2005000);
Bytes SampleQzm();
Bytes SampleQzb(int version = 2004000);
Bytes SampleQza(int version = 2004050);
Bytes SampleQzo();
Bytes SampleQzc(int version = 2002010);
Bytes SampleQzv();
Bytes SampleQzvTrailer();

}  // namespace qz
