#pragma once

#include "base/bytes.h"
#include "base/paths.h"
#include "base/result.h"

namespace qz {

// No document, image or sound is larger; a file that is, is refused before anything is allocated.
inline constexpr size_t kMaxFileBytes = size_t{512} << 20;

// Reads regular files only, so a pipe or a device can't hang the program.
Result<Bytes> ReadFile(const Path& path);

// Replaces the file in one step: whatever fails, and whenever the program is killed, the path holds either
// the old content or the new. A link is followed, the permissions are kept, and a read-only file is refused.
Status SaveFile(const Path& path, ByteSpan content);

}  // namespace qz
