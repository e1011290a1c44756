#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "foreign/imported_model.h"

namespace qz {

// The faces take their colours from the file's palette, and are flat and double-sided.
Result<ImportedModel> ImportRok(ByteSpan file);

}  // namespace qz
