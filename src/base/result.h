#pragma once

#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace qz {

// Why a file could not be read or written. Each fault has one message, which the caller shows.
enum class FileFault {
    NO_NAME,
    CANNOT_OPEN,
    UNKNOWN_EXTENSION,
    WRONG_FORMAT,
    TOO_OLD,
    TOO_NEW,
    DEVELOPMENT_VERSION,
    UNKNOWN_VERSION,
    DAMAGED,
    CANNOT_WRITE,
    UNSTORABLE_NAME,
    PICTURE_TOO_LARGE,    // Its header gives a picture larger than any that the program takes.
    OVER_PICTURE_BUDGET,  // The pictures held and this one would take more memory than they may.
    OUT_OF_MEMORY,
};

struct FileError {
    FileFault fault;
    int32_t version = 0;  // The file's version, for the faults that are about it.
    std::string name;     // The name that could not be stored, for UNSTORABLE_NAME.

    bool operator==(const FileError&) const = default;
};

// A value, or the error that kept it from being made.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(const T& value) : state_(value) {}
    Result(T&& value) : state_(std::move(value)) {}
    Result(FileError error) : state_(std::move(error)) {}

    explicit operator bool() const { return state_.index() == 0; }
    T& operator*() & { return std::get<T>(state_); }
    T&& operator*() && { return std::get<T>(std::move(state_)); }
    const T& operator*() const& { return std::get<T>(state_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const FileError& Error() const { return std::get<FileError>(state_); }

private:
    std::variant<T, FileError> state_;
};

// Success (the default), or an error.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(FileError error) : error_(std::move(error)) {}

    explicit operator bool() const { return !error_; }
    const FileError& Error() const { return *error_; }

private:
    std::optional<FileError> error_;
};

// Running out of memory while something loads refuses it, and leaves what was held before as it was.
template <typename Load>
auto RefusedWhenOutOfMemory(const Load& load) -> decltype(load()) {
    try {
        return load();
    } catch (const std::bad_alloc&) {
        return FileError{FileFault::OUT_OF_MEMORY};
    }
}

}  // namespace qz
