#include <benchmark/benchmark.h>
#include <malloc.h>

#include "app/mode_switch.h"
#include "app/program.h"
#include "bench/budget.h"
#include "model/formats/qzp.h"
#include "render/camera.h"
#include "shell/context.h"
#include "shell/model_files.h"
#include "shell/picking.h"
#include "shell/undo.h"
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

const Budgets kBudgets{
    TimeBudget("Pick a face and a vertex of a full model", "Pick", 2ms),
    FigureBudget("A full history of ten steps of a full model", "UndoHistory", 45, "MB"),
};

}  // namespace
}  // namespace qz
