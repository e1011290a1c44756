#include "bench/budget.h"
#include "bench/floor.h"
#include "platform/ui/application.h"
#include "render/camera.h"
#include "render/device_types.h"
#include "render/frame_pass.h"
#include "render/lighting.h"
#include "render/primitives.h"
#include "render/renderer.h"
#include "support/sample_models.h"

namespace qz {
namespace {

gpu::Texture Chequers() {
    Image image({256, 256});
    for (int i = 0; i < CountOf(image.pixels); ++i)
        image.pixels[i] = (i / 16 + i / 16 / 256) % 2 == 0 ? Rgba{250, 200, 90} : Rgba{60, 90, 200};
    return {image, gpu::Texture::Levels::MIPMAPS};
}

// The maximised main window, seen from where the program's camera starts.
struct Stage {
    ui::Application application;
    Renderer renderer;
    ui::MainWindow window{"bench", {}};
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    FrameSetup setup;

    Stage() {
        window.Maximize();
        ui::ProcessEvents();
        setup.viewSize = window.ClientSize();
        SetVsync(false);
        SetCameraTarget({0, 8, 0});
        SetCameraEye({15, 24, -42});
        SetLightPosition(GetCamera().eye);
    }

    void Measure(benchmark::State& state) {
        MeasureFrames(state, [&] {
            PoseScene(*scene);
            RenderAndPresentFrame(*scene, setup, window.DrawingSurface());
        });
    }
};

PolyModel TexturedModel(Shading shading) {
    PolyModel model = FullModel();
    model.textures.push_back({.used = true});
    model.groups[0] = {.texture = 1, .shading = shading};
    return model;
}

void DrawModel(benchmark::State& state, Shading shading) {
    Stage stage;
    stage.scene->polyModels[0] = TexturedModel(shading);
    PolyModelTextures(0)[1].texture = Chequers();
    stage.Measure(state);
}
BENCHMARK_CAPTURE(DrawModel, smooth, Shading::GOURAUD);
BENCHMARK_CAPTURE(DrawModel, curved, Shading::CURVED);

void DrawModelFloor(benchmark::State& state, Shading shading) {
    const Stage stage;
    MeasureModelFloor(state, stage.window, TexturedModel(shading), Chequers());
}
BENCHMARK_CAPTURE(DrawModelFloor, smooth, Shading::GOURAUD);
BENCHMARK_CAPTURE(DrawModelFloor, curved, Shading::CURVED);

// The full model, flattened onto the screen.
BoneModel2D FlatModel() {
    const PolyModel source = TexturedModel(Shading::GOURAUD);
    BoneModel2D model;
    static_cast<Mesh&>(model) = source;
    model.inUse = true;
    for (const Vec3 position : source.positions)
        model.positions.push_back({std::trunc(500 + 24 * position.x), std::trunc(600 - 24 * position.y)});
    return model;
}

gpu::Vertex VertexOf(const BoneModel2D& model, const PolyFaceCorner& corner) {
    const Vec2 uv = model.uvs[corner.uv];
    return {
        .position = ToDevice(ToVec3(model.positions[corner.vertex])), .color = kWhite, .u = uv.x, .v = uv.y};
}

// Calls `visit` with the two corners of each edge of each face.
void ForEachEdge(const BoneModel2D& model, auto visit) {
    for (const PolyFace& face : model.faces) {
        for (int i = 0; i < face.cornerCount; ++i)
            visit(face.corners[i], face.corners[(i + 1) % face.cornerCount]);
    }
}

void DrawFlatModel(benchmark::State& state) {
    Stage stage;
    stage.scene->boneModels2D[0] = FlatModel();
    BoneModel2DTextures(0)[1].texture = Chequers();
    stage.Measure(state);
}
BENCHMARK(DrawFlatModel);

void DrawFlatModelFloor(benchmark::State& state) {
    const Stage stage;
    const BoneModel2D model = FlatModel();
    std::vector<gpu::Vertex> vertices;
    for (const PolyFace& face : model.faces) {
        for (const gpu::Index corner : FanOf(face.cornerCount))
            vertices.push_back(VertexOf(model, face.corners[corner]));
    }
    const gpu::Texture texture = Chequers();
    MeasureFloor(state, stage.window, {&texture, gpu::Space::SCREEN}, gpu::Primitive::TRIANGLES, vertices);
}
BENCHMARK(DrawFlatModelFloor);

void DrawLines(benchmark::State& state) {
    Stage stage;
    const BoneModel2D model = FlatModel();
    stage.setup.drawOverlay = [&] {
        ForEachEdge(model, [&](const PolyFaceCorner& from, const PolyFaceCorner& to) {
            DrawScreenLine(TruncateToPoint(model.positions[from.vertex]),
                           TruncateToPoint(model.positions[to.vertex]), kWhite);
        });
    };
    stage.Measure(state);
}
BENCHMARK(DrawLines);

void DrawLinesFloor(benchmark::State& state) {
    const Stage stage;
    const BoneModel2D model = FlatModel();
    std::vector<gpu::Vertex> vertices;
    ForEachEdge(model, [&](const PolyFaceCorner& from, const PolyFaceCorner& to) {
        vertices.insert(vertices.end(), {VertexOf(model, from), VertexOf(model, to)});
    });
    MeasureFloor(state, stage.window, {.space = gpu::Space::SCREEN}, gpu::Primitive::LINES, vertices);
}
BENCHMARK(DrawLinesFloor);

const Budgets kBudgets{
    RatioBudget("Pose, draw and present a full model", "DrawModel/smooth", 1.25, "DrawModelFloor/smooth"),
    RatioBudget("  with a curved group", "DrawModel/curved", 1.5, "DrawModelFloor/curved"),
    RatioBudget("  as a 2D model", "DrawFlatModel", 1.5, "DrawFlatModelFloor"),
    RatioBudget("  as 40,000 screen lines", "DrawLines", 1.25, "DrawLinesFloor"),
};

}  // namespace
}  // namespace qz
