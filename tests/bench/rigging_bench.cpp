/*
 * Times two rigging tasks on a full model: a mouse move that drags a bone while the weights
 * follow, and copying the skin from a model file. The drag goes through the program's mouse
 * routing, so the mode, the active view and the selected bone are set first.
 */
#include <benchmark/benchmark.h>

#include "app/input_routing.h"
#include "app/program.h"
#include "bench/budget.h"
#include "model/formats/qzp.h"
#include "shell/context.h"
#include "shell/model_files.h"
#include "shell/modes.h"
#include "shell/slots.h"
#include "shell/views.h"
#include "support/sample_models.h"
#include "support/temp_folder.h"

namespace qz {
namespace {

using namespace std::chrono_literals;

// One mouse move in the Front view, with every vertex automatic.
void DragBone(benchmark::State& state) {
    const TempFolder folder;
    const Program program(folder.Root());
    PolyModel& model = CreatePolyModelSlot(0, FullModel());
    std::ranges::fill(model.weights, VertexWeight{});
    Mode() = {MODE_3D_MODEL, SUBMODE_3D_BONE};
    Views().active = 1;
    Context().selectedBone = 1;

    // The press has to come first, so that the moves after it count as a drag.
    RouteMouse({ui::MouseAction::PRESS, ui::MouseButton::LEFT, {}});
    // The pointer goes from 0 to 19 and back to 0, so the bone stays near its start however many
    // steps are run.
    for (int step = 0; state.KeepRunning(); ++step)
        RouteMouse({ui::MouseAction::MOVE, ui::MouseButton::NONE, {0, step % 20}});
    if (model.weights.back().boneA == 0)
        state.SkipWithError("no weights were assigned");
}
BENCHMARK(DragBone);

// The source stands a little apart, so that no vertex finds its match at once.
void CopySkin(benchmark::State& state) {
    const TempFolder folder;
    PolyModel model = FullModel();
    const Path source = folder.Put("source.QZP", *WriteQzp(model));
    // The file is already written, so only the model in memory moves away from it.
    for (Vec3& position : model.positions)
        position += {0.05f, 0.07f, 3.0f};
    while (state.KeepRunning())
        CopySkinFromModelFile(model, source);
}
BENCHMARK(CopySkin);

const Budgets kBudgets{
    TimeBudget("A step of a bone drag, with automatic weights", "DragBone", 5ms),
    TimeBudget("Copy the skin between two full models", "CopySkin", 200ms),
};

}  // namespace
}  // namespace qz
