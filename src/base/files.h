#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <tuple>

#include "base/bytes.h"
#include "base/paths.h"
#include "base/result.h"

namespace qz {

// No document, image or sound is larger; a file that is, is refused before anything is allocated.
inline constexpr size_t kMaxFileBytes = size_t{512} << 20;

// What the start of a file tells a format: a file that its header refuses, or that is larger than the header
// allows, is refused before the rest is read or a buffer for it allocated.
struct FileCheck {
    size_t headBytes = 0;
    std::function<Status(ByteSpan head, uint64_t fileBytes)> accepts;
};

// Tells one file from another whatever it is called, and from what it held before it was written again.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    uint64_t size = 0;
    int64_t modified = 0;  // Nanoseconds.

    bool operator==(const FileIdentity&) const = default;
    bool operator<(const FileIdentity& other) const {
        return std::tie(device, inode, size, modified) <
               std::tie(other.device, other.inode, other.size, other.modified);
    }
};

// Nothing for what is not a regular file.
std::optional<FileIdentity> IdentifyFile(const Path& path);

// Reads regular files only, so a pipe or a device can't hang the program.
Result<Bytes> ReadFile(const Path& path, const FileCheck& check = {});
// At most so many bytes, of a file of any size.
Result<Bytes> ReadFileStart(const Path& path, size_t count);

// Replaces the file in one step: whatever fails, and whenever the program is killed, the path holds either
// the old content or the new. A link is followed, the permissions are kept, and a read-only file is refused.
Status SaveFile(const Path& path, ByteSpan content);

// Removes the temporaries that saves into the folder left when they were killed. A save does it for its own
// folder; the start does it for the folders that the program itself writes into.
void RemoveStaleTemporaries(const Path& folder);

// The same for content that comes piece by piece. The first failure sticks, and without a Commit nothing is
// left behind.
class PendingFile {
public:
    explicit PendingFile(const Path& path);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    bool Ok() const { return temporary_ != nullptr; }

    // These return Ok().
    bool Write(ByteSpan content);
    bool Seek(int64_t position);

    Status Commit();

private:
    struct Temporary;
    bool Require(bool condition);

    Path target_;
    std::unique_ptr<Temporary> temporary_;
};

}  // namespace qz
