#include "base/files.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>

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
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (IsOpen())
            Close();
        number_ = std::exchange(other.number_, -1);
        return *this;
    }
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

constexpr std::string_view kTemporaryPrefix = ".quazibo-";
constexpr std::string_view kTemporarySuffix = ".tmp";

// The name is short whatever the target is called, so it never exceeds the file system's limit. It holds the
// number of the process that saves, so that another can tell when it is no longer running.
Path UnusedTemporaryName(const Path& folder) {
    std::error_code error;
    for (int attempt = 0;; ++attempt) {
        Path name = folder / Format("%s%d-%d%s", kTemporaryPrefix, getpid(), attempt, kTemporarySuffix);
        if (!exists(symlink_status(name, error)))
            return name;
    }
}

// The process that a temporary of ours was made by, or 0 for another file.
pid_t MakerOfTemporary(const std::string& name) {
    if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix))
        return 0;
    const std::string_view numbers(name.begin() + kTemporaryPrefix.size(),
                                   name.end() - kTemporarySuffix.size());
    const size_t dash = numbers.find('-');
    if (dash == std::string_view::npos)
        return 0;
    const std::string process(numbers.substr(0, dash));
    if (process.empty() || process.size() > 9 ||
        !std::ranges::all_of(process, [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return static_cast<pid_t>(std::stol(process));
}

bool IsRunning(pid_t process) {
    return kill(process, 0) == 0 || errno != ESRCH;
}

// A file that is longer than the limit is refused, or else cut there. The check sees the start first.
Result<Bytes> Read(const Path& path, size_t limit, bool mayCut, const FileCheck& check) {
    if (path.empty())
        return FileError{FileFault::NO_NAME};
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode) ||
        (!mayCut && std::cmp_greater(status.st_size, limit)))
        return FileError{FileFault::CANNOT_OPEN};

    const size_t size = std::min<size_t>(status.st_size, limit);
    Bytes content(std::min(size, check.headBytes));
    if (!TransferAll(read, file, std::span(content)))
        return FileError{FileFault::CANNOT_OPEN};
    if (check.accepts) {
        if (Status accepted = check.accepts(content, status.st_size); !accepted)
            return accepted.Error();
    }
    const size_t head = content.size();
    content.resize(size);
    if (!TransferAll(read, file, std::span(content).subspan(head)))
        return FileError{FileFault::CANNOT_OPEN};
    return content;
}

}  // namespace

std::optional<FileIdentity> IdentifyFile(const Path& path) {
    struct stat status {};
    if (path.empty() || stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    constexpr int64_t kNanoseconds = 1'000'000'000;
    return FileIdentity{status.st_dev, status.st_ino, static_cast<uint64_t>(status.st_size),
                        status.st_mtim.tv_sec * kNanoseconds + status.st_mtim.tv_nsec};
}

Result<Bytes> ReadFile(const Path& path, const FileCheck& check) {
    return Read(path, kMaxFileBytes, false, check);
}

Result<Bytes> ReadFileStart(const Path& path, size_t count) {
    return Read(path, count, true, {});
}

Status SaveFile(const Path& path, ByteSpan content) {
    if (path.empty())
        return FileError{FileFault::NO_NAME};
    PendingFile file(path);
    file.Write(content);
    return file.Commit();
}

void RemoveStaleTemporaries(const Path& folder) {
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const pid_t maker = MakerOfTemporary(entry->path().filename().string());
        if (maker > 0 && maker != getpid() && !IsRunning(maker) && entry->is_regular_file(error))
            unlink(entry->path().c_str());
    }
}

// Where the file system can, the content goes into a file without a name, which gets one only once it is
// complete, so that a save that is killed leaves nothing behind. Elsewhere it has a name from the start.
struct PendingFile::Temporary {
    explicit Temporary(const Path& folder) : file(folder, O_WRONLY | O_TMPFILE) {
        if (file.IsOpen() && access(LinkOf(file).c_str(), F_OK) == 0)
            return;
        name = UnusedTemporaryName(folder);
        file = Descriptor(name, O_WRONLY | O_CREAT | O_EXCL);
        exists = file.IsOpen();
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() {
        if (exists)
            unlink(name.c_str());
    }

    // The name that a file without one is known by to this process alone.
    static std::string LinkOf(const Descriptor& file) { return Format("/proc/self/fd/%d", file.Number()); }

    // Gives a file without a name the one that it is then renamed from.
    bool Name(const Path& folder) {
        if (!name.empty())
            return true;
        name = UnusedTemporaryName(folder);
        exists = linkat(AT_FDCWD, LinkOf(file).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
        return exists;
    }

    Descriptor file;
    Path name;  // Empty while the file has none.
    bool exists = false;
};

PendingFile::PendingFile(const Path& path) {
    std::error_code error;
    target_ = weakly_canonical(absolute(path, error), error);
    struct stat old {};
    const bool replaces = stat(target_.c_str(), &old) == 0;
    if (error || (replaces && (!S_ISREG(old.st_mode) || access(target_.c_str(), W_OK) != 0)))
        return;

    RemoveStaleTemporaries(target_.parent_path());
    temporary_ = std::make_unique<Temporary>(target_.parent_path());
    // Some file systems keep no permissions, which is no reason to lose the save.
    if (Require(temporary_->file.IsOpen()) && replaces)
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
    if (!temporary || fsync(temporary->file.Number()) != 0 || !temporary->Name(target_.parent_path()) ||
        !temporary->file.Close() || rename(temporary->name.c_str(), target_.c_str()) != 0)
        return FileError{FileFault::CANNOT_WRITE};
    temporary->exists = false;

    // The new name lasts only once its folder is flushed. Not every file system can do that.
    const Descriptor folder(target_.parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen() && fsync(folder.Number()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return FileError{FileFault::CANNOT_WRITE};
    return {};
}

}  // namespace qz
