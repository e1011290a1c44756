#pragma once

#include <bit>

#include "model/matrix.h"
#include "model/mesh.h"
#include "platform/gpu/drawing.h"

namespace qz {

inline gpu::Float3 ToDevice(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromDevice(const gpu::Float3& v) {
    return {v[0], v[1], v[2]};
}

inline gpu::Matrix ToDevice(const Matrix4& matrix) {
    return std::bit_cast<gpu::Matrix>(matrix.m);
}

inline Rgba TruncateToRgba(Color color) {
    return {TruncateToByte(color.r), TruncateToByte(color.g), TruncateToByte(color.b),
            TruncateToByte(color.a)};
}

inline Point TruncateToPoint(Vec2 position) {
    return {TruncateToInt(position.x), TruncateToInt(position.y)};
}

// The triangles of a face of three or four corners, all starting at the first.
inline std::span<const gpu::Index> FanOf(int cornerCount) {
    static constexpr gpu::Index kFan[] = {0, 1, 2, 0, 2, 3};
    return {kFan, static_cast<size_t>(3 * (cornerCount - 2))};
}

// The same triangles, facing the other way.
inline std::span<const gpu::Index> ReversedFanOf(int cornerCount) {
    static constexpr gpu::Index kFan[] = {2, 1, 0, 3, 2, 0};
    return {kFan, FanOf(cornerCount).size()};
}

}  // namespace qz
