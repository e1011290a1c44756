/*
 * Times the renderer on a flattened full model and on the edges of its faces, each against a floor
 * that draws the same geometry from a ready list of vertices. Stage supplies the window and the
 * frame setup for all four benchmarks. The renderer's side goes through the scene or the overlay
 * callback in each frame, while the floor's vertices are built once before measuring, so the ratio
 * shows what the renderer adds.
 */
#include "bench/budget.h"
#include "bench/floor.h"
#include "platform/ui/application.h"
#include "render/device_types.h"
#include "render/frame_pass.h"
#include "render/primitives.h"
#include "render/renderer.h"
#include "support/sample_models.h"

namespace qz {
namespace {

gpu::Texture ChequerTexture() {
    return {Chequers(), gpu::Texture::Levels::MIPMAPS};
}

// The maximised main window, with nothing else of the program.
struct Stage {
    // Members are built in this order and destroyed in reverse, so the application and the
    // renderer are there for as long as the window.
    ui::Application application;
    Renderer renderer;
    ui::MainWindow window{"bench", {}};
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    FrameSetup setup;

    Stage() {
        window.Maximize();
        // Lets the maximising take effect before the size is read below.
        ui::ProcessEvents();
        setup.viewSize = window.ClientSize();
        SetVsync(false);
    }

    void Measure(benchmark::State& state) {
        MeasureFrames(state, [&] {
            // Posing is part of every measured frame, as well as drawing.
            PoseScene(*scene);
            RenderAndPresentFrame(*scene, setup, window.DrawingSurface());
        });
    }
};

// The full model, flattened onto the screen.
BoneModel2D FlatModel() {
    const PolyModel source = WithTexture(FullModel(), "");
    BoneModel2D model;
    // Copies only the mesh part of the 3D model. The positions are added below in the same order,
    // so the vertex numbers in the face corners still fit.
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
        // The remainder closes the outline: the last corner of a quad, 3, joins corner 0. An edge
        // shared by two faces is visited twice, so 10,000 quads give 40,000 lines.
        for (int i = 0; i < face.cornerCount; ++i)
            visit(face.corners[i], face.corners[(i + 1) % face.cornerCount]);
    }
}

void DrawFlatModel(benchmark::State& state) {
    Stage stage;
    stage.scene->boneModels2D[0] = FlatModel();
    // Puts the picture straight into the texture table, so no image file is needed.
    BoneModel2DTextures(0)[1].picture = std::make_shared<DevicePicture>(DevicePicture{ChequerTexture()});
    stage.Measure(state);
}
BENCHMARK(DrawFlatModel);

void DrawFlatModelFloor(benchmark::State& state) {
    const Stage stage;
    const BoneModel2D model = FlatModel();
    std::vector<gpu::Vertex> vertices;
    for (const PolyFace& face : model.faces) {
        // Faces are cut into triangles here, so a quad adds six vertices.
        for (const gpu::Index corner : FanOf(face.cornerCount))
            vertices.push_back(VertexOf(model, face.corners[corner]));
    }
    const gpu::Texture texture = ChequerTexture();
    MeasureFloor(state, stage.window, {&texture, gpu::Space::SCREEN}, gpu::Primitive::TRIANGLES, vertices);
}
BENCHMARK(DrawFlatModelFloor);

void DrawLines(benchmark::State& state) {
    Stage stage;
    const BoneModel2D model = FlatModel();
    // Runs within each frame and makes one call for each line. It refers to the local model, which
    // has to outlive the measuring.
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
    RatioBudget("A full 2D model, to its floor", "DrawFlatModel", 1.5, "DrawFlatModelFloor"),
    RatioBudget("40,000 screen lines, to their floor", "DrawLines", 1.25, "DrawLinesFloor"),
};

}  // namespace
}  // namespace qz
