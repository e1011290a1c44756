/*
 * Keeps a mesh in two device buffers, with a vertex array object that records how the shader reads
 * them. The constructor makes all three and describes the layout once. Later calls refill a buffer
 * and note its count, from which Draw chooses how to draw. The OpenGL calls act on whatever is
 * bound, so the setters and Draw bind their own objects first.
 */
#include <cstddef>

#include "base/numbers.h"
#include "platform/gpu/vertex_array_private.h"

namespace qz::gpu {
namespace {

// In the order of the vertex shader's inputs.
void DescribeVertexLayout() {
    struct Attribute {
        int components;
        GLenum type;
        size_t offset;
    };
    constexpr Attribute kAttributes[] = {
        {3, GL_FLOAT, offsetof(Vertex, position)},
        {3, GL_FLOAT, offsetof(Vertex, normal)},
        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, specular)},
        {2, GL_FLOAT, offsetof(Vertex, u)},
        {1, GL_FLOAT, offsetof(Vertex, weight)},
    };
    GLuint location = 0;
    for (const Attribute& attribute : kAttributes) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
        const auto* offset = reinterpret_cast<const void*>(attribute.offset);
        // Bytes are normalized, so a colour byte of 255 reaches the shader as 1.0, while floats
        // pass unchanged. The attribute is tied to the buffer bound at this moment, so Bind must
        // come before.
        Gl().glVertexAttribPointer(location, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                                   sizeof(Vertex), offset);
        Gl().glEnableVertexAttribArray(location++);
    }
}

}  // namespace

VertexArray::VertexArray() {
    auto& gl = Gl();
    gl.glGenVertexArrays(1, &name_);
    gl.glGenBuffers(1, &vertices_);
    gl.glGenBuffers(1, &indices_);
    ++LiveObjectCounts().vertexArrays;
    Bind();
    // The vertex array object remembers this binding but not that of GL_ARRAY_BUFFER, which is why
    // Bind sets the latter again and leaves this one out.
    gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    DescribeVertexLayout();
}

VertexArray::~VertexArray() {
    Gl().glDeleteVertexArrays(1, &name_);
    Gl().glDeleteBuffers(1, &vertices_);
    Gl().glDeleteBuffers(1, &indices_);
    --LiveObjectCounts().vertexArrays;
}

void VertexArray::Bind() const {
    Gl().glBindVertexArray(name_);
    Gl().glBindBuffer(GL_ARRAY_BUFFER, vertices_);
}

void VertexArray::SetVertices(std::span<const Vertex> vertices) {
    Bind();
    Gl().glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    vertexCount_ = CountOf(vertices);
}

void VertexArray::SetIndices(std::span<const Index> indices) {
    Bind();
    Gl().glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
    indexCount_ = CountOf(indices);
}

void VertexArray::Draw(Primitive primitive) const {
    constexpr GLenum kModes[] = {GL_POINTS, GL_LINES, GL_TRIANGLES};
    const GLenum mode = kModes[static_cast<int>(primitive)];
    Bind();
    // Setting an empty span of indices therefore goes back to drawing the vertices in order.
    if (indexCount_ > 0)
        Gl().glDrawElements(mode, indexCount_, GL_UNSIGNED_INT, nullptr);
    else
        Gl().glDrawArrays(mode, 0, vertexCount_);
}

}  // namespace qz::gpu
