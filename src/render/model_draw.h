#pragma once

#include "render/frame_pass.h"
#include "render/model_buffers.h"
#include "render/textures.h"

namespace qz {

// A 3D model, with all that drawing it takes.
struct ModelInstance {
    ModelShape shape;
    Matrix4 world;
    const TextureSet& textures;
    ModelBuffers* buffers = nullptr;  // Without them it is drawn from its arrays, whatever its mode.
};

void DrawPolyModel(const ModelInstance& instance, const ModelDisplay& display);

// A black hull around the model, turned inside out, so that only its rim shows.
void DrawPolyModelOutline(const ModelInstance& instance);

}  // namespace qz
