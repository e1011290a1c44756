#pragma once

#include <algorithm>
#include <string_view>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/files.h"

namespace qz {

// Every native file starts with three letters and a version.
struct FileFormat {
    std::string_view magic;
    bool comparesMagic = true;  // Stored files of some formats start with anything.
    int32_t oldest = 0;
    int32_t newest = 0;
    uint64_t mostBytes = kMaxFileBytes;  // The largest file that the format describes.
};

inline constexpr size_t kHeaderBytes = 7;

// The bytes of a text of a field of this size, with its length, at the most.
inline constexpr uint64_t MostTextBytes(size_t fieldBytes) {
    return sizeof(int32_t) + fieldBytes - 1;
}

// The file's version, when it lies within the format's range. Not every version in that range has a layout.
Result<int32_t> ReadHeader(ByteReader& in, const FileFormat& format);

// Refuses, from the header alone, what ReadHeader refuses and a file larger than the format describes.
FileCheck HeaderCheck(const FileFormat& format);

void WriteHeader(ByteWriter& out, const FileFormat& format, int32_t version);

// One version of a format.
template <typename Record>
struct Layout {
    int32_t version = 0;
    // Reads what follows the header into a fresh record. Null for a version that was never released.
    void (*readBody)(ByteReader&, Record&) = nullptr;
};

template <typename Record>
Result<Record> ReadRecord(ByteSpan file, const FileFormat& format,
                          std::initializer_list<Layout<Record>> layouts) {
    ByteReader in(file);
    const Result<int32_t> version = ReadHeader(in, format);
    if (!version)
        return version.Error();
    const auto layout = std::ranges::find(layouts, *version, &Layout<Record>::version);
    if (layout == layouts.end())
        return FileError{FileFault::UNKNOWN_VERSION, *version};
    if (!layout->readBody)
        return FileError{FileFault::DEVELOPMENT_VERSION, *version};

    Record record;
    record.version = *version;
    layout->readBody(in, record);
    if (!in.Ok())
        return FileError{FileFault::DAMAGED};
    return record;
}

// The bytes, provided that `read` accepts them. A record that breaks a limit of its format must not replace a
// good file with one that can't be opened.
Result<Bytes> FinishWriting(ByteWriter& out, const auto& read) {
    Result<Bytes> bytes = out.Finish();
    if (bytes && !read(*bytes))
        return FileError{FileFault::CANNOT_WRITE};
    return bytes;
}

}  // namespace qz
