/*
 * Measures the least time in which a picture can be drawn, for the drawing budgets to be divided
 * by. A model is turned into finished triangles before the timing, and each timed frame then
 * uploads, draws and presents them. MeasureModelFloor prepares the vertices and passes them to
 * MeasureFloor, which runs its frames through MeasureFrames.
 */
#include "bench/floor.h"

#include "render/curved_triangle.h"
#include "render/frame_pass.h"
#include "render/model_shape.h"
#include "render/renderer.h"

namespace qz {
namespace {

// Needs at least one group, whose colour tints the whole model.
std::vector<gpu::Vertex> TrianglesOf(const PolyModel& model) {
    const ModelShape shape(model, false);
    std::vector<gpu::Vertex> triangles;
    for (const PolyFace& face : model.faces) {
        for (const gpu::Index corner : FanOf(face.cornerCount)) {
            triangles.push_back(shape.VertexAt(face.corners[corner]));
            triangles.back().color = Tinted(model, model.groups[0].color);
        }
    }
    return triangles;
}

std::vector<gpu::Vertex> Curved(const std::vector<gpu::Vertex>& triangles) {
    std::vector<gpu::Vertex> small;
    // Takes three vertices at a time, so the count must be a multiple of three.
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const CurvedGrid grid = TessellateCurvedTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
        for (const gpu::Index sample : CurvedGridTriangles())
            small.push_back(grid[sample]);
    }
    return small;
}

}  // namespace

Image Chequers() {
    Image image({256, 256});
    // i / 16 alternates every 16 pixels along a row, and i / 16 / 256 goes up every 16 rows to
    // shift the pattern. Pixel 16 gives 1 + 0 and pixel 4096 gives 256 + 1, both odd, so both get
    // the second colour.
    for (int i = 0; i < CountOf(image.pixels); ++i)
        image.pixels[i] = (i / 16 + i / 16 / 256) % 2 == 0 ? Rgba{250, 200, 90} : Rgba{60, 90, 200};
    return image;
}

void MeasureFrames(benchmark::State& state, const std::function<void()>& frame) {
    constexpr int kWarmUpFrames = 3;
    for (int i = 0; i < kWarmUpFrames; ++i)
        frame();
    // The first KeepRunning call starts the clock, which leaves the frames above out of the time.
    while (state.KeepRunning())
        frame();
}

void MeasureFloor(benchmark::State& state, const ui::DrawingWindow& window, const gpu::State& drawing,
                  gpu::Primitive primitive, const std::vector<gpu::Vertex>& vertices) {
    SetVsync(false);
    gpu::Buffer buffer(primitive, vertices);
    const auto nothing = std::make_unique<Scene>();
    // The upload belongs inside the frame, as the cost of moving the vertices is part of the
    // floor.
    const FrameSetup setup{.viewSize = window.ClientSize(), .drawScene = [&] {
                               buffer.Update(vertices);
                               buffer.Draw(drawing);
                           }};
    MeasureFrames(state, [&] { RenderAndPresentFrame(*nothing, setup, window.DrawingSurface()); });
}

void MeasureModelFloor(benchmark::State& state, const ui::DrawingWindow& window, const PolyModel& model,
                       const gpu::Texture& texture) {
    const bool curved = model.groups[0].shading == Shading::CURVED;
    MeasureFloor(state, window, {.texture = &texture, .lit = true}, gpu::Primitive::TRIANGLES,
                 curved ? Curved(TrianglesOf(model)) : TrianglesOf(model));
}

}  // namespace qz
