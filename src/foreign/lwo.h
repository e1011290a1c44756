#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "foreign/imported_model.h"

namespace qz {

// Surfaces become groups, and a polygon keeps its first four corners.
Result<ImportedModel> ImportLwo(ByteSpan file);

// Writes one surface for each different face colour.
Result<Bytes> ExportLwo(const PolyModel& model);

}  // namespace qz
