#pragma once

#include <functional>

#include "base/bytes.h"
#include "base/result.h"
#include "foreign/imported_model.h"

namespace qz {

// MX measures UVs in pixels. The size is empty when the image can't be read.
using TextureSizeLookup = std::function<Size(const std::string& name)>;

Result<ImportedModel> ImportMx(ByteSpan file, const TextureSizeLookup& textureSize);

// MX holds 15 bytes of a texture's name and implies ".bmp". A face with a texture that is named in any other
// way makes the export fail with UNSTORABLE_NAME.
Result<Bytes> ExportMx(const PolyModel& model);

}  // namespace qz
