#pragma once

#include <vector>

#include "platform/gpu/pipeline_private.h"
#include "platform/gpu/vertex_array_private.h"

namespace qz::gpu {

// The draws that are held back for merging. Triangles always have indices here, points and lines never.
struct Batch {
    State state;
    Primitive primitive = Primitive::TRIANGLES;
    std::vector<Vertex> vertices;
    std::vector<Index> indices;
    bool highlights = false;  // Whether a vertex has a specular colour.
};

struct Drawing {
    Batch batch;
    VertexArray stream;
    Pipeline pipeline;
};

Drawing& CurrentDrawing();

// Sends the batch. Whatever changes or reads something that it uses calls this first.
void FlushDraws();

}  // namespace qz::gpu
