#pragma once

#include <gtest/gtest.h>

#include "model/normals.h"
#include "platform/media/image_files.h"
#include "platform/ui/application.h"
#include "render/camera.h"
#include "render/capture.h"
#include "render/frame_pass.h"
#include "render/lighting.h"
#include "render/primitives.h"
#include "render/renderer.h"
#include "support/pixels.h"
#include "support/sample_models.h"
#include "support/temp_folder.h"

namespace qz {

inline constexpr Rgba kBackground{0, 0, 64};
inline constexpr Rgba kRed{255, 0, 0};
inline constexpr Rgba kGreen{0, 255, 0};
inline constexpr Rgba kBlue{0, 0, 255};
inline constexpr Rgba kGroupGrey{200, 200, 200};

// From here a unit of the plane z = 0 is ten pixels of the fixture's view.
inline constexpr Vec3 kFrontEye{0.0f, 0.0f, -24.142135f};

// A view of 200 x 200 pixels onto the origin from the front, with no anti-aliasing and the lighting off.
class RenderFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(renderer_.Failure(), std::nullopt);
        SetAntialias(false);
        SetClearColor(kBackground);
        SetCameraEye(kFrontEye);
    }

    const Image& Render(float pixelRatio = 1.0f) {
        PoseScene(*scene);
        RenderScene(*scene, setup, pixelRatio);
        return frame = ReadBackBuffer();
    }

    // The pixel of the last frame that shows this point of the plane z = 0 from the front.
    Rgba At(float x, float y) const {
        return frame.At(TruncateToInt(100 + 10 * x), TruncateToInt(100 - 10 * y));
    }
    Rect RenderedArea() { return DrawnArea(Render(), kBackground); }

    // A model of one square, as AddSquare makes it.
    PolyModel& SquareModel(Vec3 centre = {}, float half = 2.0f, int slot = 0) {
        PolyModel& model = scene->polyModels[slot].emplace();
        AddSquare(model, centre, half);
        return model;
    }

    // It faces the front, and shows the whole texture upright.
    static void AddSquare(PolyModel& model, Vec3 centre, float half, int group = 0) {
        const auto corner = [&](float x, float y) { return centre + Vec3{x, y, 0.0f} * half; };
        const PolyFace& face =
            AddFace(model, {corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)}, group);
        std::ranges::copy(std::array<Vec2, 4>{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                          &model.uvs[face.corners[0].uv]);
        ComputePolyModelNormals(model);
    }

    // Hands every vertex to bone 1, and keys that bone.
    static void Pose(PolyModel& model, const Transform3D& key) {
        std::ranges::fill(model.weights, VertexWeight{.boneA = 1, .weight = 1.0f});
        model.bones[1].tracks.Edit(0) = {{0, key}};
    }

    // A file whose quarters are red and green above, and blue and keyed-out black below.
    Path QuarterImage(Size size = {32, 32}) const {
        Image quarters({2, 2});
        quarters.pixels = {kRed, kGreen, kBlue, kBlack};
        return folder.Put("四色.bmp", media::EncodeBmp(media::ResampleNearest(quarters, size)));
    }

    static void GiveTextureEntry(Mesh& mesh) {
        mesh.textures.push_back({.used = true});
        mesh.groups[0].texture = 1;
        mesh.groups[0].color = {};
    }

    TempFolder folder;
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    FrameSetup setup{.viewSize = {200, 200}, .models = {.lighting = false}};
    Image frame;

private:
    ui::Application application_;
    Renderer renderer_;
};

}  // namespace qz
