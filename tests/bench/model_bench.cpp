#include <benchmark/benchmark.h>

#include "bench/budget.h"
#include "model/formats/qzp.h"
#include "model/poly_model_pose.h"
#include "support/sample_models.h"

namespace qz {
namespace {

using namespace std::chrono_literals;

PolyModel ModelFor(const benchmark::State& state) {
    return FullModel(static_cast<int>(state.range(0)));
}

void ReadModel(benchmark::State& state) {
    const Bytes file = *WriteQzp(ModelFor(state));
    while (state.KeepRunning())
        benchmark::DoNotOptimize(ReadQzp(file)->cutFaces);
}
BENCHMARK(ReadModel)->Arg(1000)->Arg(10000);

void SkinModel(benchmark::State& state) {
    PolyModel model = ModelFor(state);
    while (state.KeepRunning()) {
        model.playhead.frame = (model.playhead.frame + 1) % CurrentMotion(model).length;
        SkinPolyModel(model);
    }
}
BENCHMARK(SkinModel)->Arg(1000)->Arg(10000);

// Small models take turns, so that every size goes through as much memory. One alone would stay in the
// processor's cache, and the ratio would tell the cache's size instead of how the work grows.
void CopyModel(benchmark::State& state) {
    const std::vector<PolyModel> models(kMaxPolygons / state.range(0), ModelFor(state));
    std::vector<PolyModel> copies(models.size());
    for (size_t turn = 0; state.KeepRunning(); turn = (turn + 1) % models.size())
        CopyPolyModel(models[turn], copies[turn]);
}
BENCHMARK(CopyModel)->Arg(1000)->Arg(10000);

const Budgets kBudgets{
    TimeBudget("Read a full model, with normals", "ReadModel/10000", 10ms),
    RatioBudget("  against a tenth of the faces", "ReadModel/10000", 15, "ReadModel/1000"),
    TimeBudget("Pose, skin and normals of a full model", "SkinModel/10000", 1ms),
    RatioBudget("  against a tenth of the faces", "SkinModel/10000", 15, "SkinModel/1000"),
    TimeBudget("Copy a full model", "CopyModel/10000", 1ms),
    RatioBudget("  against a tenth of the faces", "CopyModel/10000", 15, "CopyModel/1000"),
};

}  // namespace
}  // namespace qz
