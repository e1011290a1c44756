#pragma once

#include "model/poly_model.h"

namespace qz {

// The shapes that the modelling dialog adds, each named as its file.
std::vector<PolyModel> MakePrimitives();

}  // namespace qz
