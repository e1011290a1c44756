#pragma once

#include <functional>

#include "base/bytes.h"

namespace qz {

// Hands `read` the file cut at every length, and copies of it with bytes changed: the same ones on every run.
// That is some eight calls for each byte, so keep the file small. Stops at the first failed expectation.
void ForEachDamagedCopy(ByteSpan file, const std::function<void(ByteSpan)>& read);

}  // namespace qz
