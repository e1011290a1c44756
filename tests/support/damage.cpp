#include "support/damage.h"

#include <random>

#include <gtest/gtest.h>

#include "base/format.h"
#include "base/numbers.h"

namespace qz {

void ForEachDamagedCopy(ByteSpan file, const std::function<void(ByteSpan)>& read) {
    // Each copy is an allocation of its own size, so that the sanitizer sees a read past its end.
    const auto attempt = [&](const Bytes& copy, const std::string& damage) {
        SCOPED_TRACE(damage);
        read(copy);
    };
    const auto attemptWith = [&](int offset, const Bytes& patch) {
        Bytes copy(file.begin(), file.end());
        std::copy_n(patch.begin(), std::min(CountOf(patch), CountOf(copy) - offset), copy.begin() + offset);
        if (!std::ranges::equal(copy, file))
            attempt(copy, Format("%s at offset %d", testing::PrintToString(patch), offset));
    };

    std::minstd_rand random;
    for (int offset = 0; offset < CountOf(file) && !testing::Test::HasFailure(); ++offset) {
        attempt({file.begin(), file.begin() + offset}, Format("cut to %d bytes", offset));
        const int byte = file[offset];
        for (const int value : {0, 0xFF, byte + 1, byte - 1, static_cast<int>(random())})
            attemptWith(offset, {static_cast<uint8_t>(value)});
        // The largest integer, which as a real is not a number; and the largest real.
        attemptWith(offset, {0xFF, 0xFF, 0xFF, 0x7F});
        attemptWith(offset, {0xFF, 0xFF, 0x7F, 0x7F});
    }
}

}  // namespace qz
