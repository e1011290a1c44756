/*
 * Turns the composite values of the native formats, such as transforms and colours, into bytes and
 * back. The readers build their results in braced lists, which C++ evaluates from left to right,
 * so the order of the calls is the order in the file and must match the writers.
 */
#include "model/formats/fields.h"

namespace qz {

Transform2D ReadTransform2D(ByteReader& in) {
    return {ReadVec2(in), in.F32(), ReadVec2(in, ToVec2(kUnitScale))};
}

Transform3D ReadTransform3D(ByteReader& in) {
    return {ReadVec3(in), {in.F32(), in.F32(), in.F32(), in.F32(1.0f)}, ReadVec3(in, kUnitScale)};
}

std::string ReadOptionalText(ByteReader& in, size_t fieldBytes) {
    // A length of -5 counts as 0. A length equal to the field size is refused, so a field of 32
    // bytes holds 31 at most.
    const auto length = static_cast<size_t>(std::max(in.I32(), 0));
    in.Require(length < fieldBytes);
    return in.FixedText(length);
}

void WriteField(ByteWriter& out, Vec2 value) {
    WriteFields(out, value.x, value.y);
}

void WriteField(ByteWriter& out, Vec3 value) {
    WriteFields(out, value.x, value.y, value.z);
}

void WriteField(ByteWriter& out, const Color& value) {
    WriteFields(out, value.r, value.g, value.b, value.a);
}

void WriteField(ByteWriter& out, const Transform2D& value) {
    WriteFields(out, value.position, value.rotation, value.scale);
}

void WriteField(ByteWriter& out, const Transform3D& value) {
    const Quaternion& rotation = value.rotation;
    WriteFields(out, value.position, rotation.x, rotation.y, rotation.z, rotation.w, value.scale);
}

}  // namespace qz
