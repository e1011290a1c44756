#pragma once

#include "render/camera.h"
#include "render/clip.h"
#include "render/fade.h"
#include "render/image_slots.h"
#include "render/lighting.h"
#include "render/logical_screen.h"
#include "render/model_buffers.h"
#include "render/screen_text.h"
#include "render/sounds.h"
#include "render/textures.h"

namespace qz {

// What the frame being drawn is like.
struct PassState {
    gpu::Environment environment;
    Projector projector{Camera{}, kLogicalScreen};
    gpu::State pen;      // What the primitives draw with.
    Point screenOrigin;  // Where the screen primitives' (0, 0) lies in the view.
    float pixelRatio = 1.0f;
};

// All that the renderer keeps. Other rooms go through the functions of each subject.
struct RenderState {
    Camera camera;
    SceneLight light;
    Fade fade;
    PassState pass;
    ScreenTextQueue text;
    ImageSlotTable imageSlots;
    TextureTables textures;
    std::array<ModelBuffers, kPolyModelSlotCount> modelBuffers;
    SoundSystem sounds;
    MediaClip clip;  // After the mixer, which it plays through.
};

RenderState& Rendering();

}  // namespace qz
