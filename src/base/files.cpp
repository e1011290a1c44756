#include "base/files.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/format.h"

namespace qz {
namespace {

class Descriptor {
public:
    Descriptor(const Path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen())
            Close();
    }

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }
    // Some file systems report a failed write only here.
    bool Close() { return close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

// Repeats `read` or `write` until the whole buffer has gone through.
template <typename Byte>
bool TransferAll(auto transfer, const Descriptor& file, std::span<Byte> buffer) {
    while (!buffer.empty()) {
        const ssize_t done = transfer(file.Number(), buffer.data(), buffer.size());
        if (done > 0)
            buffer = buffer.subspan(done);
        else if (done == 0 || errno != EINTR)
            return false;
    }
    return true;
}

// The name is short whatever the target is called, so it never exceeds the file system's limit.
Path UnusedTemporaryName(const Path& folder) {
    std::error_code error;
    for (int attempt = 0;; ++attempt) {
        Path name = folder / Format(".quazibo-%d-%d.tmp", getpid(), attempt);
        if (!exists(symlink_status(name, error)))
            return name;
    }
}

}  // namespace

Result<Bytes> ReadFile(const Path& path) {
    if (path.empty())
        return FileError{FileFault::NO_NAME};
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode) ||
        std::cmp_greater(status.st_size, kMaxFileBytes))
        return FileError{FileFault::CANNOT_OPEN};

    Bytes content(status.st_size);
    if (!TransferAll(read, file, std::span(content)))
        return FileError{FileFault::CANNOT_OPEN};
    return content;
}

Status SaveFile(const Path& path, ByteSpan content) {
    if (path.empty())
        return FileError{FileFault::NO_NAME};
    std::error_code error;
    const Path target = weakly_canonical(absolute(path, error), error);
    struct stat old {};
    const bool replaces = stat(target.c_str(), &old) == 0;
    if (error || (replaces && (!S_ISREG(old.st_mode) || access(target.c_str(), W_OK) != 0)))
        return FileError{FileFault::CANNOT_WRITE};

    const Path temporary = UnusedTemporaryName(target.parent_path());
    Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen())
        return FileError{FileFault::CANNOT_WRITE};
    // Some file systems keep no permissions, which is no reason to lose the save.
    if (replaces)
        fchmod(file.Number(), old.st_mode & 0777);
    if (!TransferAll(write, file, content) || fsync(file.Number()) != 0 || !file.Close() ||
        rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
        return FileError{FileFault::CANNOT_WRITE};
    }

    // The new name lasts only once its folder is flushed. Not every file system can do that.
    const Descriptor folder(target.parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen() && fsync(folder.Number()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return FileError{FileFault::CANNOT_WRITE};
    return {};
}

}  // namespace qz
