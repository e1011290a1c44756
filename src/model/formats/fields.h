#pragma once

#include <concepts>
#include <vector>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "model/transform.h"

namespace qz {

// The values that all native formats are made of. A real that is not finite reads as that of the fallback.

inline constexpr size_t kWordBytes = 4;

inline Vec2 ReadVec2(ByteReader& in, Vec2 fallback = {}) {
    return {in.F32(fallback.x), in.F32(fallback.y)};
}

inline Vec3 ReadVec3(ByteReader& in, Vec3 fallback = {}) {
    return {in.F32(fallback.x), in.F32(fallback.y), in.F32(fallback.z)};
}

// No editor makes a channel beyond 0..255, and one that is reads as the channel of a new record: far beyond,
// it would hide the model or make it glare.
inline float ReadChannelReal(ByteReader& in, float fallback) {
    const float channel = in.F32(fallback);
    return channel >= 0.0f && channel <= 255.0f ? channel : fallback;
}

// The fallback is the colour of the field in a new record.
inline Color ReadColor(ByteReader& in, Color fallback = {}) {
    return {ReadChannelReal(in, fallback.r), ReadChannelReal(in, fallback.g), ReadChannelReal(in, fallback.b),
            ReadChannelReal(in, fallback.a)};
}

// A colour channel that is stored as a 32-bit integer.
inline uint8_t ReadChannel(ByteReader& in, uint8_t fallback) {
    const int32_t channel = in.I32();
    return channel >= 0 && channel <= 255 ? static_cast<uint8_t>(channel) : fallback;
}

Transform2D ReadTransform2D(ByteReader& in);
Transform3D ReadTransform3D(ByteReader& in);

// Text in the formats whose files may give a negative length for the empty text.
std::string ReadOptionalText(ByteReader& in, size_t fieldBytes);

// The count of a list that only the size of the file limits.
inline int ReadOpenCount(ByteReader& in) {
    return in.Count(std::numeric_limits<int32_t>::max(), 1);
}

// Shorter than `count` when the reading fails, so a false count allocates no more than the file backs.
template <typename ReadEntry>
auto ReadList(ByteReader& in, int count, const ReadEntry& readEntry) {
    using Entry = decltype(readEntry(in));
    std::vector<Entry> list;
    list.reserve(std::min<size_t>(count, in.Remaining() / sizeof(Entry)));
    while (CountOf(list) < count && in.Ok())
        list.push_back(readEntry(in));
    return list;
}

// A list that must never be empty keeps its default entries when the file has none.
template <typename Entry>
void ReplaceUnlessEmpty(std::vector<Entry>& list, std::vector<Entry> stored) {
    if (!stored.empty())
        list = std::move(stored);
}

void WriteField(ByteWriter& out, Vec2 value);
void WriteField(ByteWriter& out, Vec3 value);
void WriteField(ByteWriter& out, const Color& value);
void WriteField(ByteWriter& out, const Transform2D& value);
void WriteField(ByteWriter& out, const Transform3D& value);

// A number or an enumerator takes its own size, and a flag 32 bits.
template <typename T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T>
void WriteField(ByteWriter& out, T value) {
    if constexpr (std::same_as<T, bool>)
        out.Flag(value);
    else
        out.Number(value);
}

void WriteFields(ByteWriter& out, const auto&... values) {
    (WriteField(out, values), ...);
}

void WriteList(ByteWriter& out, const auto& list) {
    for (const auto& entry : list)
        WriteField(out, entry);
}

template <typename T = int32_t>
void WriteCount(ByteWriter& out, const auto& list) {
    if (!std::in_range<T>(list.size()))
        out.Fail({FileFault::CANNOT_WRITE});
    out.Number(static_cast<T>(list.size()));
}

}  // namespace qz
