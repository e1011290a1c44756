#pragma once

#include <string>
#include <string_view>

#include <sys/types.h>

#include "base/bytes.h"
#include "base/paths.h"

namespace qz {

// A new folder that is removed with all that it holds. Its name has a space and Japanese in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const Path& Root() const { return root_; }
    Path operator/(const Path& name) const { return root_ / name; }

    // Writes a file, with the folders that lead to it, and returns its path.
    Path Put(const Path& name, ByteSpan content) const;
    Path Put(const Path& name, std::string_view content) const { return Put(name, AsBytes(content)); }

private:
    Path root_;
};

// The number of a process that has ended, which no running one has.
pid_t EndedProcessId();

// The name that a save by that process gives its first temporary.
std::string TemporaryNameOf(pid_t process);

}  // namespace qz
