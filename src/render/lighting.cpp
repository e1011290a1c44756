#include "render/lighting.h"

#include "render/device_types.h"
#include "render/render_state.h"

namespace qz {
namespace {

// Lays the sphere of normals onto the image, clear of its edges, with the lit side at the top.
Matrix4 MakeToonTextureTransform(Vec3 light) {
    const bool overhead = light.x == 0.0f && light.z == 0.0f;
    const Vec3 up = overhead ? Vec3{-light.y, 0.0f, 0.0f} : Vec3{0.0f, 1.0f, 0.0f};
    return MakeLookAtMatrix({}, light, up) * MakeRotationMatrixX(-90.0f) *
           MakeScalingMatrix({0.45f, -0.45f, 1.0f}) * MakeTranslationMatrix({0.5f, 0.5f, 0.0f});
}

gpu::Float3 ChannelsOf(LightColor color) {
    return {color.r, color.g, color.b};
}

}  // namespace

void SetLightPosition(Vec3 position) {
    Rendering().light.position = position;
}

void SetLightDiffuse(LightColor color) {
    Rendering().light.diffuse = color;
}

void SetLightAmbient(LightColor color) {
    Rendering().light.ambient = color;
}

void SetClearColor(Rgba color) {
    Rendering().light.clearColor = color;
}

void SetShadowColor(LightColor color, float alpha) {
    Rendering().light.shadowColor =
        TruncateToRgba({255 * color.r, 255 * color.g, 255 * color.b, 255 * alpha});
}

Status EnableToonShader(const Path& rampImage) {
    // Read while the old one is held, so that a file that has not changed is not read again.
    ImageTexture ramp;
    Status status = LoadImageTexture(ramp, rampImage);
    Rendering().light.toonRamp = std::move(ramp);
    return status;
}

void DescribeLighting(const SceneLight& light, gpu::Environment& environment) {
    environment.light = {ToDevice(light.position), ChannelsOf(light.diffuse), ChannelsOf(light.ambient)};
    environment.normalToUv = ToDevice(MakeToonTextureTransform(light.position));
}

}  // namespace qz
