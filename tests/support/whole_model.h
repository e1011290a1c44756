#pragma once

#include "model/poly_model.h"

namespace qz {

// Expects a model without loose ends, with finite numbers, that a save as QZP keeps.
void ExpectWholeModel(const PolyModel& model);

}  // namespace qz
