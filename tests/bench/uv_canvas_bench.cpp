#include <benchmark/benchmark.h>

#include "bench/budget.h"
#include "model/uv_mapping.h"
#include "shell/uv_canvas.h"
#include "support/sample_models.h"

namespace qz {
namespace {

using namespace std::chrono_literals;

// The full model spread over a texture of 1024 x 1024 pixels, every face and UV selected, on a canvas as
// large as a dialog on a large screen shows.
void PaintUvCanvasOfFullModel(benchmark::State& state) {
    PolyModel model = WithTexture(FullModel(), "texture.png");
    model.textures[1].size = {1024, 1024};
    AutoMapPolyModelUVs(model, 0);
    Image preview({1024, 1024});
    for (int index = 0; index < CountOf(preview.pixels); ++index)
        preview.pixels[index] = {static_cast<uint8_t>(index), static_cast<uint8_t>(index >> 8), 128, 255};
    SelectionBuffers selection;
    selection.faces.set();
    selection.vertices.set();
    selection.uvs.set();
    const UvCanvasState canvas{.offset = {-100, -50}};
    for (auto _ : state) {
        PanelPainter painter({1280, 1024});
        PaintUvCanvas(painter, {model, 0, 1, preview, canvas, selection});
        benchmark::DoNotOptimize(painter.Pixels().pixels.data());
    }
}
BENCHMARK(PaintUvCanvasOfFullModel);

const Budgets kBudgets{
    TimeBudget("The UV canvas with a 1024 x 1024 texture and the full model", "PaintUvCanvasOfFullModel",
               10ms),
};

}  // namespace
}  // namespace qz
