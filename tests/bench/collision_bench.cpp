/*
 * Times one collision pass over a crowded map: boxes and circles up to kMaxWalls each, a full
 * ground mesh and five active characters. The scene is built once, before the clock starts, and
 * its time is held to the budget declared at the end.
 */
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/budget.h"
#include "model/collision.h"
#include "support/sample_models.h"

namespace qz {
namespace {

using namespace std::chrono_literals;

void ResolveCharacters(benchmark::State& state) {
    CollisionMap map;
    for (int wall = 0; wall < kMaxWalls; ++wall) {
        // Ten columns, 6 apart, with z creeping up by 0.6 per wall: wall 13 stands at x = -12, z =
        // -22.2, and its circle at the mirrored point.
        const Vec3 center{wall % 10 * 6.0f - 30.0f, 0.0f, wall * 0.6f - 30.0f};
        map.boxes.push_back({.center = center, .angle = wall * 7.0f, .size = 1.0f});
        map.circles.push_back({.center = -center, .radius = 1.0f});
    }
    const auto models = std::make_unique<PolyModelSlots>();
    // The upright sheet, laid flat over the whole map.
    for (Vec3& position : (*models)[kGroundMeshSlot].emplace(FullModel()).positions)
        position = {position.x * 3.2f, position.z + 2.0f, (position.y - 10.0f) * 3.2f};
    CollisionTrial trial;
    for (int slot = 0; slot < 5; ++slot) {
        (*models)[slot].emplace().placement.position.x = slot * 8.0f - 16.0f;
        trial.characters[slot].active = true;
    }
    while (state.KeepRunning())
        ResolveCollisionMapCharacters(map, *models, trial);
}
BENCHMARK(ResolveCharacters);

const Budgets kBudgets{
    TimeBudget("Five characters among 200 walls on a full ground", "ResolveCharacters", 2ms),
};

}  // namespace
}  // namespace qz
