#include <benchmark/benchmark.h>
#include <malloc.h>

#include "app/mode_switch.h"
#include "app/program.h"
#include "bench/budget.h"
#include "bench/floor.h"
#include "model/formats/qzp.h"
#include "render/camera.h"
#include "render/device_types.h"
#include "render/primitives.h"
#include "render/renderer.h"
#include "shell/context.h"
#include "shell/model_files.h"
#include "shell/picking.h"
#include "shell/undo.h"
#include "shell/view_drawing.h"
#include "shell/view_fit.h"
#include "shell/views.h"
#include "support/sample_models.h"
#include "support/temp_folder.h"

namespace qz {
namespace {

using namespace std::chrono_literals;

// The cursor over the middle of the full model, which fills a view of 1024 x 768.
void Pick(benchmark::State& state) {
    const PolyModel model = FullModel();
    const Projector project({.eye = {0.0f, 0.0f, -120.0f}}, {1024, 768});
    const Vec2 cursor{512.0f, 384.0f};
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(FindFaceAt(model, project, cursor));
        benchmark::DoNotOptimize(FindNearestVertex(model, project, cursor));
    }
}
BENCHMARK(Pick);

// The 3D editor with the full model in the modelling sub-mode.
struct Modelling {
    TempFolder folder;
    Program program{folder.Root()};

    Modelling() {
        SwitchMode(MODE_3D_MODEL);
        ControllerOf(MODE_3D_MODEL).leave();
        Mode().sub = SUBMODE_3D_MODELING;
        ControllerOf(MODE_3D_MODEL).enter();
        LoadPolyModelFile(0, folder.Put("full.QZP", *WriteQzp(FullModel())));
    }
};

size_t AllocatedBytes() {
    return mallinfo2().uordblks;
}

// What the history holds once it is full: ten steps of a full model, each after an edit.
void UndoHistory(benchmark::State& state) {
    const Modelling modelling;
    while (state.KeepRunning()) {
        ResetUndoHistory();
        BeginUndoHistory("start");
        const size_t before = AllocatedBytes();
        for (int step = 0; step < kMaxUndoSteps + 2; ++step) {
            CurrentPolyModel()->positions[step].x += 1.0f;
            PushUndoStep("step");
        }
        state.counters["MB"] = static_cast<double>(AllocatedBytes() - before) / 1e6;
    }
}
BENCHMARK(UndoHistory)->Iterations(1);

constexpr int kFront = 1;

// The full model framed in the Front view of the default layout.
struct FrontView : Modelling {
    FrontView() {
        FitAllViews();
        SetVsync(false);
    }
};

void DrawFrontView(benchmark::State& state) {
    const FrontView front;
    MeasureFrames(state, [] { DrawView(kFront); });
}
BENCHMARK(DrawFrontView);

// The edges that the overlay draws, one line for each side of each face.
void DrawFrontViewFloor(benchmark::State& state) {
    const FrontView front;
    const View& view = Views().views[kFront];
    const PolyModel& model = *CurrentPolyModel();
    const auto vertexAt = [&](const PolyFaceCorner& corner) {
        const Point point = OrthoToScreen(view, model.positions[corner.vertex]);
        return gpu::Vertex{.position = ToDevice(Vec3{float(point.x), float(point.y), 0}), .color = kWhite};
    };
    std::vector<gpu::Vertex> lines;
    for (const PolyFace& face : model.faces) {
        for (int corner = 0; face.live && corner < face.cornerCount; ++corner) {
            lines.push_back(vertexAt(face.corners[corner]));
            lines.push_back(vertexAt(face.corners[(corner + 1) % face.cornerCount]));
        }
    }
    MeasureFloor(state, *WindowOfView(kFront), {.space = gpu::Space::SCREEN}, gpu::Primitive::LINES, lines);
}
BENCHMARK(DrawFrontViewFloor);

const Budgets kBudgets{
    RatioBudget("The Front view of a full model with its overlay, to the floor of its lines", "DrawFrontView",
                1.25, "DrawFrontViewFloor"),
    TimeBudget("Pick a face and a vertex of a full model", "Pick", 2ms),
    FigureBudget("A full history of ten steps of a full model", "UndoHistory", 45, "MB"),
};

}  // namespace
}  // namespace qz
