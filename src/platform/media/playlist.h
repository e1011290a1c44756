#pragma once

#include <optional>

#include "base/bytes.h"
#include "base/paths.h"

namespace qz::media {

// The first entry of an ASX list that is a file on this machine. Relative names start in the folder.
std::optional<Path> FirstLocalEntry(ByteSpan list, const Path& folder);

}  // namespace qz::media
