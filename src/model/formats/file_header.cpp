/*
 * Reads, checks and writes the letters and the version that open a native file. HeaderCheck runs
 * ReadHeader on the first bytes alone, so a bad header gives the same error there as in
 * ReadRecord.
 */
#include "model/formats/file_header.h"

namespace qz {

Result<int32_t> ReadHeader(ByteReader& in, const FileFormat& format) {
    const std::string_view magic = AsText(in.Take(format.magic.size()));
    if (format.comparesMagic && magic != format.magic)
        return FileError{FileFault::WRONG_FORMAT};
    const int32_t version = in.I32();
    // Tested before the range, so a file of five bytes with the right letters counts as damaged,
    // not as too old.
    if (!in.Ok())
        return FileError{FileFault::DAMAGED};
    if (version < format.oldest)
        return FileError{FileFault::TOO_OLD, version};
    if (version > format.newest)
        return FileError{FileFault::TOO_NEW, version};
    return version;
}

FileCheck HeaderCheck(const FileFormat& format) {
    // The format is copied into the check, which outlives this call.
    return {kHeaderBytes, [format](ByteSpan head, uint64_t fileBytes) -> Status {
                ByteReader in(head);
                if (const Result<int32_t> version = ReadHeader(in, format); !version)
                    return version.Error();
                if (fileBytes > format.mostBytes)
                    return FileError{FileFault::DAMAGED};
                return {};
            }};
}

void WriteHeader(ByteWriter& out, const FileFormat& format, int32_t version) {
    out.Raw(AsBytes(format.magic));
    out.I32(version);
}

}  // namespace qz
