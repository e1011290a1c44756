#pragma once

#include <optional>

#include "base/bytes.h"

namespace qz {

// Some twenty times the text of the largest model that fits. A file that claims more is taken for a bomb.
inline constexpr size_t kMaxInflatedXBytes = size_t{64} << 20;

// Unpacks what follows the header of a compressed X file. Nothing when it is damaged or too large.
std::optional<Bytes> InflateXBody(ByteSpan body);

}  // namespace qz
