#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "render/model_shape.h"

namespace qz {

using BonePair = std::pair<uint16_t, uint16_t>;

// Faces of a model that stay on the device, with their colours and texture coordinates.
struct ModelBuffer {
    int group = 0;                  // Whose texture and highlight they are drawn with.
    std::optional<BonePair> bones;  // The device poses them by these; without, they follow the model's skin.
    std::vector<gpu::Vertex> vertices;
    std::vector<PolyFaceCorner> corners;  // Where each vertex came from.
    gpu::Buffer onDevice;
};

using ModelBuffers = std::vector<ModelBuffer>;

// Builds the buffers for the model's vertex-buffer mode if it asks for that, and clears the request.
void BuildPolyModelStaticBuffers(PolyModel& model, ModelBuffers& buffers);

// Draws the buffers of one group in the shape's pose. The world transform is `world` before and after.
void DrawModelBuffers(ModelBuffers& buffers, int group, const ModelShape& shape, const Matrix4& world,
                      const gpu::State& state);

}  // namespace qz
