#pragma once

#include <string>
#include <vector>

#include "model/mesh.h"

namespace qz {

// A row for each texture entry, as the texture lists of the group and texture dialogs show them.
std::vector<std::string> TextureRows(const Mesh& mesh);

}  // namespace qz
