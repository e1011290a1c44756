#pragma once

#include <initializer_list>

#include "model/poly_model.h"

namespace qz {

// Appends a face with vertices, UVs and colours of its own, weighted wholly to the root.
PolyFace& AddFace(PolyModel& model, std::initializer_list<Vec3> corners, int group = 0);

// A wavy sheet, 20 units wide and high, that faces the front. Every quad has its own four vertices, and 32
// keyed bones bend it. With the default count it is as large as a model can be.
PolyModel FullModel(int quads = kMaxPolygons);

}  // namespace qz
