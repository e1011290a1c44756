#pragma once

#include "base/bytes.h"
#include "base/files.h"
#include "base/result.h"
#include "model/object_2d.h"

namespace qz {

Result<Object2D> ReadQza(ByteSpan file);
// Refuses, from its header, a file that ReadQza would refuse.
FileCheck QzaCheck();

// False for an object from an old file, whose pivots are to be centred once the images' sizes are known.
bool StoresPivots(const Object2D& object);

Result<Bytes> WriteQza(const Object2D& object);

}  // namespace qz
