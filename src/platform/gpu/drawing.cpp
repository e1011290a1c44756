#include "platform/gpu/drawing.h"

#include <algorithm>

#include "base/numbers.h"
#include "platform/gpu/drawing_private.h"

namespace qz::gpu {
namespace {

// Merged draws are sent off at this size. They then stay in the processor's cache, and a software renderer
// fills their pixels on its own threads while we prepare the next ones. Larger parts cost it more than their
// length: it goes over all the vertices of a draw again each time its own buffer for them fills, which for
// the lines of a dense wireframe made a view take half as long again.
constexpr int kBatchVertices = 1024;

// An empty texture does not flush the batch when it goes, so the batch must not point at one.
State WithoutEmptyTexture(State state) {
    if (state.texture && !*state.texture)
        state.texture = nullptr;
    return state;
}

bool AnyHighlight(std::span<const Vertex> vertices) {
    return std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.specular != kNoSpecular; });
}

// Returns the number that the first of these vertices has in the batch.
Index AppendToBatch(const State& wanted, Primitive primitive, std::span<const Vertex> vertices) {
    Batch& batch = CurrentDrawing().batch;
    const State state = WithoutEmptyTexture(wanted);
    if (batch.state != state || batch.primitive != primitive) {
        FlushDraws();
        batch.state = state;
        batch.primitive = primitive;
    } else if (CountOf(batch.vertices) >= kBatchVertices) {
        // Submitted, and left to the driver to start: forcing it to would make a software renderer go over
        // the whole frame once for each part.
        FlushDraws();
    }
    const Index first = CountOf(batch.vertices);
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    batch.highlights = batch.highlights || AnyHighlight(vertices);
    return first;
}

}  // namespace

void FlushDraws() {
    auto& [batch, stream, pipeline] = CurrentDrawing();
    if (batch.vertices.empty())
        return;
    pipeline.Apply(batch.state, batch.primitive, batch.highlights);
    stream.SetVertices(batch.vertices);
    stream.SetIndices(batch.indices);
    stream.Draw(batch.primitive);
    batch.vertices.clear();
    batch.indices.clear();
    batch.highlights = false;
}

void SetEnvironment(const Environment& environment) {
    FlushDraws();
    CurrentDrawing().pipeline.SetEnvironment(environment);
}

void SetWorld(const Matrix& world) {
    SetWorld(world, world);
}

void SetWorld(const Matrix& first, const Matrix& second) {
    if (CurrentDrawing().pipeline.Worlds() == std::array{first, second})
        return;
    FlushDraws();
    CurrentDrawing().pipeline.SetWorlds({first, second});
}

void Draw(const State& state, Primitive primitive, std::span<const Vertex> vertices) {
    const Index first = AppendToBatch(state, primitive, vertices);
    if (primitive == Primitive::TRIANGLES) {
        for (Index i = 0; i < vertices.size(); ++i)
            CurrentDrawing().batch.indices.push_back(first + i);
    }
}

void DrawIndexed(const State& state, std::span<const Vertex> vertices, std::span<const Index> triangles) {
    if (triangles.empty())
        return;
    const Index first = AppendToBatch(state, Primitive::TRIANGLES, vertices);
    std::vector<Index>& indices = CurrentDrawing().batch.indices;
    for (const Index index : triangles)
        indices.push_back(first + index);
}

void DrawTexels(const Texture& texture, float left, float top, Rgba color) {
    const float ratio = CurrentDrawing().pipeline.PixelRatio();
    const auto edge = [&](float start, float texels) {
        return (std::round(start * ratio) + texels - 0.5f + kEdgeBias) / ratio;
    };
    const Size size = texture.PixelSize();
    const auto corner = [&](float u, float v) {
        return Vertex{.position = {edge(left, u * size.width), edge(top, v * size.height)},
                      .color = color,
                      .u = u,
                      .v = v};
    };
    DrawIndexed({.texture = &texture, .space = Space::SCREEN},
                std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)},
                std::array<Index, 6>{0, 1, 2, 0, 2, 3});
}

struct Buffer::Parts {
    Primitive primitive = Primitive::TRIANGLES;
    VertexArray array;
    bool highlights = false;
};

Buffer::Buffer(Primitive primitive, std::span<const Vertex> vertices, std::span<const Index> indices)
    : parts_(std::make_unique<Parts>()) {
    parts_->primitive = primitive;
    parts_->array.SetVertices(vertices);
    parts_->highlights = AnyHighlight(vertices);
    parts_->array.SetIndices(indices);
}

Buffer::Buffer(Buffer&& other) noexcept = default;
Buffer& Buffer::operator=(Buffer&& other) noexcept = default;
Buffer::~Buffer() = default;

void Buffer::Update(std::span<const Vertex> vertices) {
    parts_->array.SetVertices(vertices);
    parts_->highlights = AnyHighlight(vertices);
}

void Buffer::Draw(const State& state) const {
    FlushDraws();
    CurrentDrawing().pipeline.Apply(WithoutEmptyTexture(state), parts_->primitive, parts_->highlights);
    parts_->array.Draw(parts_->primitive);
}

}  // namespace qz::gpu
