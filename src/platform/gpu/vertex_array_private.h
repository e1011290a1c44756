#pragma once

#include "platform/gpu/context_private.h"
#include "platform/gpu/drawing.h"

namespace qz::gpu {

// Vertices and indices on the device.
class VertexArray {
public:
    VertexArray();
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;
    ~VertexArray();

    void SetVertices(std::span<const Vertex> vertices);
    void SetIndices(std::span<const Index> indices);

    // Without indices, the vertices are drawn in their order.
    void Draw(Primitive primitive) const;

private:
    void Bind() const;

    GLuint name_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    int vertexCount_ = 0;
    int indexCount_ = 0;
};

}  // namespace qz::gpu
