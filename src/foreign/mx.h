#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/result.h"
#include "foreign/imported_model.h"

namespace qz {

// MX measures UVs in pixels. The size is empty when the image can't be read.
using TextureSizeLookup = std::function<Size(const std::string& name)>;

Result<ImportedModel> ImportMx(ByteSpan file, const TextureSizeLookup& textureSize);

// MX holds 15 bytes of a texture's name and implies ".bmp". A texture that is named in any other way gets an
// empty name entry, and its faces keep their UVs.
Result<Bytes> ExportMx(const PolyModel& model);

// The names of the textures on the model's faces that the export leaves out so.
std::vector<std::string> TexturesMxLeavesOut(const PolyModel& model);

}  // namespace qz
