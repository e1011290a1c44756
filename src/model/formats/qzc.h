#pragma once

#include "base/bytes.h"
#include "base/files.h"
#include "base/result.h"
#include "model/collision_map.h"

namespace qz {

Result<CollisionMap> ReadQzc(ByteSpan file);
// Refuses, from its header, a file that ReadQzc would refuse.
FileCheck QzcCheck();

Result<Bytes> WriteQzc(const CollisionMap& map);

}  // namespace qz
