#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "base/paths.h"

namespace qz {

// While one of these exists, nothing can be added to the folder, removed from it or renamed in it, though the
// files in it can still be written in place. Taking away the write permission does that for a user, and the
// immutable flag does it for root, whom permissions don't stop.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const Path& folder) : folder_(folder) {
        permissions(folder_,
                    std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                        std::filesystem::perms::others_write,
                    std::filesystem::perm_options::remove);
        if (access(folder_.c_str(), W_OK) == 0)
            immutable_ = SetFlag(true);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;
    ~UnwritableFolder() {
        if (immutable_)
            SetFlag(false);
        permissions(folder_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }

    // False where neither way works, as for root on a file system without the flag.
    bool Holds() const { return immutable_ || access(folder_.c_str(), W_OK) != 0; }

private:
    bool SetFlag(bool on) const {
        const int folder = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        const bool done = folder >= 0 && ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0 &&
                          ioctl(folder, FS_IOC_SETFLAGS,
                                &(flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL)) == 0;
        if (folder >= 0)
            close(folder);
        return done;
    }

    Path folder_;
    bool immutable_ = false;
};

}  // namespace qz
