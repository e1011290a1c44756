#include "base/files.h"

#include <algorithm>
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

// A file that is longer than the limit is refused, or else cut there.
Result<Bytes> Read(const Path& path, size_t limit, bool mayCut) {
    if (path.empty())
        return FileError{FileFault::NO_NAME};
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode) ||
        (!mayCut && std::cmp_greater(status.st_size, limit)))
        return FileError{FileFault::CANNOT_OPEN};

    Bytes content(std::min<size_t>(status.st_size, limit));
    if (!TransferAll(read, file, std::span(content)))
        return FileError{FileFault::CANNOT_OPEN};
    return content;
}

}  // namespace

Result<Bytes> ReadFile(const Path& path) {
    return Read(path, kMaxFileBytes, false);
}

Result<Bytes> ReadFileStart(const Path& path, size_t count) {
    return Read(path, count, true);
}

Status SaveFile(const Path& path, ByteSpan content) {
    if (path.empty())
        return FileError{FileFault::NO_NAME};
    PendingFile file(path);
    file.Write(content);
    return file.Commit();
}

struct PendingFile::Temporary {
    explicit Temporary(const Path& folder) : name(UnusedTemporaryName(folder)) {}
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() {
        if (exists)
            unlink(name.c_str());
    }

    Path name;
    Descriptor file{name, O_WRONLY | O_CREAT | O_EXCL};
    bool exists = file.IsOpen();
};

PendingFile::PendingFile(const Path& path) {
    std::error_code error;
    target_ = weakly_canonical(absolute(path, error), error);
    struct stat old {};
    const bool replaces = stat(target_.c_str(), &old) == 0;
    if (error || (replaces && (!S_ISREG(old.st_mode) || access(target_.c_str(), W_OK) != 0)))
        return;

    temporary_ = std::make_unique<Temporary>(target_.parent_path());
    // Some file systems keep no permissions, which is no reason to lose the save.
    if (Require(temporary_->exists) && replaces)
        fchmod(temporary_->file.Number(), old.st_mode & 0777);
}

PendingFile::~PendingFile() = default;

bool PendingFile::Require(bool condition) {
    if (!condition)
        temporary_.reset();
    return Ok();
}

bool PendingFile::Write(ByteSpan content) {
    return Ok() && Require(TransferAll(write, temporary_->file, content));
}

bool PendingFile::Seek(int64_t position) {
    return Ok() && Require(lseek(temporary_->file.Number(), position, SEEK_SET) >= 0);
}

Status PendingFile::Commit() {
    const std::unique_ptr<Temporary> temporary = std::move(temporary_);
    if (!temporary || fsync(temporary->file.Number()) != 0 || !temporary->file.Close() ||
        rename(temporary->name.c_str(), target_.c_str()) != 0)
        return FileError{FileFault::CANNOT_WRITE};
    temporary->exists = false;

    // The new name lasts only once its folder is flushed. Not every file system can do that.
    const Descriptor folder(target_.parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen() && fsync(folder.Number()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return FileError{FileFault::CANNOT_WRITE};
    return {};
}

}  // namespace qz
