#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <utility>

#include "base/bytes.h"
#include "base/numbers.h"

namespace qz {

static_assert(std::endian::native == std::endian::little);

// Reads little-endian fields. The first failure sticks: from then on every field reads as zero and every
// count as 0, so a reader runs to its end without checks of its own and asks Ok() once.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : rest_(bytes) {}

    bool Ok() const { return ok_; }
    size_t Remaining() const { return rest_.size(); }

    // Fails the reading unless the condition holds.
    void Require(bool condition) {
        if (!condition) {
            ok_ = false;
            rest_ = {};
        }
    }

    // Empty when fewer bytes are left.
    ByteSpan Take(size_t count) {
        Require(count <= rest_.size());
        const ByteSpan taken = rest_.first(ok_ ? count : 0);
        rest_ = rest_.subspan(taken.size());
        return taken;
    }

    void Skip(size_t count) { Take(count); }

    template <typename T>
    T Number() {
        T value{};
        if (const ByteSpan bytes = Take(sizeof value); !bytes.empty())
            std::memcpy(&value, bytes.data(), sizeof value);
        return value;
    }

    uint8_t U8() { return Number<uint8_t>(); }
    uint16_t U16() { return Number<uint16_t>(); }
    uint32_t U32() { return Number<uint32_t>(); }
    int32_t I32() { return Number<int32_t>(); }
    // A number that is not finite reads as the fallback.
    float F32(float fallback = 0.0f) { return FiniteOr(Number<float>(), fallback); }
    // A 32-bit flag, which is set only when it is exactly 1.
    bool Flag() { return I32() == 1; }

    // A count of up to `limit` entries of at least `entryBytes` each, all of which must lie within the file.
    template <typename T = int32_t>
    int Count(int limit, size_t entryBytes = 0) {
        const T count = Number<T>();
        Require(std::cmp_greater_equal(count, 0) && std::cmp_less_equal(count, limit));
        Require(ok_ && static_cast<size_t>(count) * entryBytes <= rest_.size());
        return ok_ ? static_cast<int>(count) : 0;
    }

    // A 32-bit number of an entry in a table of `size` entries.
    int Index(int size) { return Count(size - 1); }

    // Code page 932 text in a field of this size, up to its terminator.
    std::string FixedText(size_t fieldBytes);

    // A 32-bit length and that many bytes of code page 932, which must fit a field of this size.
    std::string Text(size_t fieldBytes) { return FixedText(Count(static_cast<int>(fieldBytes) - 1)); }

private:
    ByteSpan rest_;
    bool ok_ = true;
};

}  // namespace qz
