#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "foreign/imported_model.h"

namespace qz {

// Reads the triangles and quads of every object, and the materials' texture names.
Result<ImportedModel> ImportMqo(ByteSpan file);

}  // namespace qz
