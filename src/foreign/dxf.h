#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "foreign/imported_model.h"

namespace qz {

// Reads the 3DFACE entities, up to the first one whose coordinates are out of order.
Result<ImportedModel> ImportDxf(ByteSpan file);

}  // namespace qz
