#pragma once

#include <string>
#include <vector>

#include "model/poly_model.h"

namespace qz {

// A whole model, and what the person should be told about it. Its textures are named but not yet loaded.
struct ImportedModel {
    PolyModel model;
    bool incomplete = false;                   // Some of the file's geometry was left out.
    std::vector<std::string> droppedTextures;  // Names that a texture entry can't hold.
};

}  // namespace qz
