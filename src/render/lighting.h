#pragma once

#include <optional>

#include "base/paths.h"
#include "base/result.h"
#include "model/vectors.h"
#include "platform/gpu/drawing.h"
#include "render/textures.h"

namespace qz {

// The channels run from 0 to 1.
struct LightColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

// The one point light, and the colours that go with it.
struct SceneLight {
    Vec3 position;
    LightColor diffuse{1.0f, 1.0f, 1.0f};
    LightColor ambient{0.125f, 0.125f, 0.125f};
    Rgba clearColor{0, 0, 0};
    Rgba shadowColor{0, 0, 0, 127};
    std::optional<ImageTexture> toonRamp;  // Present while the toon shader is active.
};

// These take effect with the next frame.
void SetLightPosition(Vec3 position);
void SetLightDiffuse(LightColor color);
void SetLightAmbient(LightColor color);
void SetClearColor(Rgba color);
void SetShadowColor(LightColor color, float alpha);  // Of the stencil shadows.

// From now on every 3D model is shaded by this image, in place of the light and of its own textures: what
// faces the light takes the top, what faces away the bottom. If it can't be read, models have flat colours.
// Called again, it reads the file again, if it has changed.
Status EnableToonShader(const Path& rampImage);

// Puts the light and the toon mapping into what the device draws with.
void DescribeLighting(const SceneLight& light, gpu::Environment& environment);

}  // namespace qz
