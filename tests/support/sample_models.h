#pragma once

#include <initializer_list>

#include "model/poly_model.h"

namespace qz {

// Appends a face with vertices, UVs and colours of its own, weighted wholly to the root.
PolyFace& AddFace(PolyModel& model, std::initializer_list<Vec3> corners, int group = 0);

// An upright square that faces the front, around this point, with the whole of a texture's UVs.
PolyModel SquareModel(Vec3 center, float side);

// Gives the model's first group a texture of this name, and a colour that leaves it as it is.
PolyModel WithTexture(PolyModel model, const std::string& name);

// An upright tube of eight sides around the Y axis, of radius 1, from y = 0 to y = `height`, in bands of
// height 2. Every quad has its own four vertices, which are weighted automatically.
PolyModel CylinderModel(float height = 8);

// A wavy sheet, 20 units wide and high, that faces the front. Every quad has its own four vertices, and 32
// keyed bones bend it. With the default count it is as large as a model can be.
PolyModel FullModel(int quads = kMaxPolygons);

}  // namespace qz
