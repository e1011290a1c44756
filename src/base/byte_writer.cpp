/*
 * Appends fields to one buffer and remembers the first failure, which Finish() returns in place of
 * the bytes.
 */
#include "base/byte_writer.h"

#include "base/numbers.h"
#include "base/text.h"

namespace qz {

void ByteWriter::Raw(ByteSpan bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::Text(std::string_view text, size_t fieldBytes) {
    const std::string encoded = EncodeCp932Lossy(CutToField(text, fieldBytes));
    // The length counts the encoded bytes, not those of the given text.
    I32(CountOf(encoded));
    Raw(AsBytes(encoded));
}

void ByteWriter::FileName(std::string_view name, size_t fieldBytes) {
    if (!FitsField(name, fieldBytes))
        Fail({.fault = FileFault::UNSTORABLE_NAME, .name = std::string(name)});
    // After a failure this still writes, but Finish() then withholds the bytes.
    Text(name, fieldBytes);
}

void ByteWriter::Fail(FileError error) {
    if (!error_)
        error_ = std::move(error);
}

Result<Bytes> ByteWriter::Finish() {
    if (error_)
        return *error_;
    return std::move(bytes_);
}

}  // namespace qz
