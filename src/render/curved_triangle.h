#pragma once

#include "platform/gpu/drawing.h"

namespace qz {

inline constexpr int kCurvedSegments = 5;  // Along each edge.

// A triangle bent into the cubic patch that its corners' normals imply, as a grid of small triangles.
// Normals, colours and texture coordinates run linearly over it.
using CurvedGrid = std::array<gpu::Vertex, (kCurvedSegments + 1) * (kCurvedSegments + 2) / 2>;

CurvedGrid TessellateCurvedTriangle(const gpu::Vertex& a, const gpu::Vertex& b, const gpu::Vertex& c);

// The triangles of every such grid. They are wound as the corners were.
std::span<const gpu::Index> CurvedGridTriangles();

void DrawCurvedTriangle(const gpu::State& state, const gpu::Vertex& a, const gpu::Vertex& b,
                        const gpu::Vertex& c);

}  // namespace qz
