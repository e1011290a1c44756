#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "model/collision_map.h"

namespace qz {

Result<CollisionMap> ReadQzc(ByteSpan file);

Result<Bytes> WriteQzc(const CollisionMap& map);

}  // namespace qz
