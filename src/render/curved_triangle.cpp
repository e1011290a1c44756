/*
 * Bends a triangle into a cubic Bezier patch and samples it as a grid. The samples' weights and
 * the triangle indices depend only on kCurvedSegments, so they are built once, at compile time,
 * into kTables. For each triangle, MakeControlPoints derives ten points from the corners'
 * positions and normals, and EvaluateCurvedSample blends them with the weights of each sample. The
 * order of the control points and that of the weights must therefore match.
 */
#include "render/curved_triangle.h"

#include "render/device_types.h"

namespace qz {
namespace {

// The three corners, two points on each edge going round, and the centre.
constexpr int kControlPointCount = 10;
using ControlPoints = std::array<Vec3, kControlPointCount>;

struct Sample {
    float u = 0.0f;  // The second corner's share.
    float v = 0.0f;  // The third corner's.
    std::array<float, kControlPointCount> weights{};
};

struct CurvedTriangleTables {
    // With 5 segments there are 6 * 7 / 2 = 21 samples and 25 triangles, so 75 indices.
    std::array<Sample, std::tuple_size_v<CurvedGrid>> samples;
    std::array<gpu::Index, 3 * kCurvedSegments * kCurvedSegments> triangles{};
};

constexpr Sample MakeSample(int column, int row) {
    constexpr float kSteps = kCurvedSegments;
    const float u = column / kSteps;
    const float v = row / kSteps;
    // Subtracting the integers first makes w exactly 0 on the edge opposite the first corner,
    // which 1 - u - v in floats might not be.
    const float w = (kCurvedSegments - column - row) / kSteps;
    // These are the terms of (u + v + w) cubed, so they add up to 1. At a corner one share is 1
    // and the others 0, which leaves that corner's weight alone, so the patch passes through its
    // corners.
    return {u,
            v,
            {w * w * w, u * u * u, v * v * v, 3 * w * w * u, 3 * w * u * u, 3 * u * u * v, 3 * u * v * v,
             3 * w * v * v, 3 * w * w * v, 6 * w * u * v}};
}

// The rows start at the edge from the first corner to the second, and each is one sample shorter.
constexpr CurvedTriangleTables BuildCurvedTriangleTables() {
    CurvedTriangleTables tables;
    auto triangle = tables.triangles.begin();
    gpu::Index here = 0;
    for (int row = 0; row <= kCurvedSegments; ++row) {
        const int length = kCurvedSegments + 1 - row;
        for (int column = 0; column < length; ++column, ++here) {
            tables.samples[here] = MakeSample(column, row);
            // The sample in the same column of the next row, as this row has length samples. From
            // sample 0 it is 6, which gives the triangles 0, 1, 6 and 1, 7, 6.
            const gpu::Index above = here + length;
            if (column + 1 < length)
                triangle = std::ranges::copy(std::array{here, here + 1, above}, triangle).out;
            // The second triangle needs one more column in the next row, which is shorter. Row 0
            // thus yields 5 + 4 triangles, and the rows together 9 + 7 + 5 + 3 + 1 = 25, which
            // fills the table exactly.
            if (column + 2 < length)
                triangle = std::ranges::copy(std::array{here + 1, above + 1, above}, triangle).out;
        }
    }
    return tables;
}

constexpr CurvedTriangleTables kTables = BuildCurvedTriangleTables();

// A third of the way along the edge, dropped onto the plane that touches the surface at its start.
Vec3 EdgePoint(const gpu::Vertex& from, const gpu::Vertex& to) {
    const Vec3 start = FromDevice(from.position);
    const Vec3 normal = FromDevice(from.normal);
    const Vec3 edge = FromDevice(to.position) - start;
    // Expects a unit normal. An edge (3, 0, 0) with normal (0.6, 0.8, 0) has a dot product of 1.8,
    // which leaves (1.92, -1.44, 0), and a third of that is (0.64, -0.48, 0). The result depends
    // on the end it starts from, so each edge is taken both ways.
    return start + (edge - normal * DotVec3(edge, normal)) * (1.0f / 3);
}

ControlPoints MakeControlPoints(const gpu::Vertex& a, const gpu::Vertex& b, const gpu::Vertex& c) {
    ControlPoints p{FromDevice(a.position), FromDevice(b.position), FromDevice(c.position),
                    EdgePoint(a, b),        EdgePoint(b, a),        EdgePoint(b, c),
                    EdgePoint(c, b),        EdgePoint(c, a),        EdgePoint(a, c)};
    // The mean of the six edge points, moved away from the mean of the corners by half the
    // distance between the two. On a flat triangle both means are the centroid, and so is the
    // result.
    p.back() = (p[3] + p[4] + p[5] + p[6] + p[7] + p[8]) * 0.25f - (p[0] + p[1] + p[2]) * (1.0f / 6);
    return p;
}

template <typename Value>
Value InterpolateBarycentric(Value a, Value b, Value c, const Sample& at) {
    return a + (b - a) * at.u + (c - a) * at.v;
}

Rgba InterpolateColor(Rgba a, Rgba b, Rgba c, const Sample& at) {
    if (a == b && a == c)
        return a;
    const auto channel = [&](uint8_t Rgba::*member) {
        return TruncateToByte(InterpolateBarycentric<float>(a.*member, b.*member, c.*member, at));
    };
    return {channel(&Rgba::r), channel(&Rgba::g), channel(&Rgba::b), channel(&Rgba::a)};
}

gpu::Vertex EvaluateCurvedSample(const Sample& at, const ControlPoints& points, const gpu::Vertex& a,
                                 const gpu::Vertex& b, const gpu::Vertex& c) {
    Vec3 position;
    for (int i = 0; i < kControlPointCount; ++i)
        position += points[i] * at.weights[i];
    // Not brought back to unit length, so it can be shorter than 1 between corners whose normals
    // differ.
    const Vec3 normal =
        InterpolateBarycentric(FromDevice(a.normal), FromDevice(b.normal), FromDevice(c.normal), at);
    // The specular colour is not interpolated: the first corner's serves the whole patch.
    return {.position = ToDevice(position),
            .normal = ToDevice(normal),
            .color = InterpolateColor(a.color, b.color, c.color, at),
            .specular = a.specular,
            .u = InterpolateBarycentric(a.u, b.u, c.u, at),
            .v = InterpolateBarycentric(a.v, b.v, c.v, at)};
}

}  // namespace

CurvedGrid TessellateCurvedTriangle(const gpu::Vertex& a, const gpu::Vertex& b, const gpu::Vertex& c) {
    const ControlPoints points = MakeControlPoints(a, b, c);
    CurvedGrid grid;
    for (size_t i = 0; i < grid.size(); ++i)
        grid[i] = EvaluateCurvedSample(kTables.samples[i], points, a, b, c);
    return grid;
}

std::span<const gpu::Index> CurvedGridTriangles() {
    // Points into the static table, so the span stays valid after the call.
    return kTables.triangles;
}

void DrawCurvedTriangle(const gpu::State& state, const gpu::Vertex& a, const gpu::Vertex& b,
                        const gpu::Vertex& c) {
    gpu::DrawIndexed(state, TessellateCurvedTriangle(a, b, c), CurvedGridTriangles());
}

}  // namespace qz
