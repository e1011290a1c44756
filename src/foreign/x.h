#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "foreign/imported_model.h"

namespace qz {

// Reads the text, the binary and both compressed forms, and merges all meshes into triangles of one group.
Result<ImportedModel> ImportX(ByteSpan file);

// Writes the binary form with texture 1 as its only material. A model without a surface can't be written.
Result<Bytes> ExportX(const PolyModel& model);

}  // namespace qz
