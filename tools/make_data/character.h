#pragma once

#include <string>

#include "model/poly_model.h"

namespace qz {

// A bear cub in a jumper, 15 units tall, that stands on y = 0 and faces -Z. Its first motion is a walk on the
// spot. `knitFile` names the jumper's texture.
PolyModel MakeCharacter(const std::string& knitFile);

}  // namespace qz
