#pragma once

#include <optional>
#include <string_view>

#include "base/paths.h"
#include "model/poly_model.h"

namespace qz {

// 3D model files, native and foreign. `format` is one of their extensions, as in "QZP" or "MQO"; by default
// it is the file's own. A file that is refused has been reported when these return, and has changed nothing.

// The model alone, with its automatic weights assigned, and without its textures.
std::optional<PolyModel> ReadPolyModelFile(const Path& path, std::string_view format = {});

bool LoadPolyModelFile(int slot, const Path& path, std::string_view format = {});

// Loads the sound list of the model in the slot, from beside the document that named them. As with a texture,
// there is no message for one that can't be loaded.
void LoadModelSounds(int slot, const Path& document);

// Gives the model the bones, motions and weights of the one in the file.
bool CopySkinFromModelFile(PolyModel& model, const Path& path);

}  // namespace qz
