#pragma once

#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "base/result.h"

namespace qz {

// Writes little-endian fields. The first failure sticks and is what Finish() returns.
class ByteWriter {
public:
    // Spares a large file the copying as it grows.
    void Reserve(size_t total) { bytes_.reserve(total); }

    void Raw(ByteSpan bytes);
    void Zeros(size_t count) { bytes_.resize(bytes_.size() + count); }

    template <typename T>
    void Number(T value) {
        Raw({reinterpret_cast<const uint8_t*>(&value), sizeof value});
    }

    void U8(uint8_t value) { Number(value); }
    void U16(uint16_t value) { Number(value); }
    void U32(uint32_t value) { Number(value); }
    void I32(int32_t value) { Number(value); }
    void F32(float value) { Number(value); }
    void Flag(bool value) { I32(value ? 1 : 0); }

    // A 32-bit length and the text in code page 932, cut to what a field of this size holds.
    void Text(std::string_view text, size_t fieldBytes);

    // The same for the name of another file, which is never cut or altered: the writing fails instead.
    void FileName(std::string_view name, size_t fieldBytes);

    void Fail(FileError error);
    size_t Written() const { return bytes_.size(); }
    Result<Bytes> Finish();

private:
    Bytes bytes_;
    std::optional<FileError> error_;
};

}  // namespace qz
