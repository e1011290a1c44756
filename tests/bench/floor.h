#pragma once

#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/poly_model.h"
#include "platform/gpu/drawing.h"
#include "platform/ui/window.h"

// The floor of a picture is the least that it can cost: its finished vertices uploaded, drawn in one call and
// presented. The drawing budgets are multiples of it.
namespace qz {

// The texture that the measured models wear.
Image Chequers();

// Times `frame`, once the driver has compiled what it needs.
void MeasureFrames(benchmark::State& state, const std::function<void()>& frame);

// Both need a running renderer, and use its camera, light and anti-aliasing. They turn vertical sync off.
void MeasureFloor(benchmark::State& state, const ui::DrawingWindow& window, const gpu::State& drawing,
                  gpu::Primitive primitive, const std::vector<gpu::Vertex>& vertices);

// For a lit model of one group in its rest pose: its triangles, or their small ones if the group is curved.
void MeasureModelFloor(benchmark::State& state, const ui::DrawingWindow& window, const PolyModel& model,
                       const gpu::Texture& texture);

}  // namespace qz
