/*
 * Reads and writes big-endian numbers by reversing the bytes of the little-endian form: 0x01020304
 * is stored as 01 02 03 04.
 */
#pragma once

#include <algorithm>
#include <array>
#include <bit>

#include "base/byte_reader.h"
#include "base/byte_writer.h"

namespace qz {

template <typename T>
T ReadBigEndian(ByteReader& in) {
    // All zeros once the reader has failed, so the number comes out as 0 too.
    auto bytes = in.Number<std::array<uint8_t, sizeof(T)>>();
    std::ranges::reverse(bytes);
    return std::bit_cast<T>(bytes);
}

template <typename T>
void WriteBigEndian(ByteWriter& out, T value) {
    auto bytes = std::bit_cast<std::array<uint8_t, sizeof(T)>>(value);
    std::ranges::reverse(bytes);
    out.Raw(bytes);
}

}  // namespace qz
