#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "model/bone_model_2d.h"

namespace qz {

Result<BoneModel2D> ReadQzb(ByteSpan file);

Result<Bytes> WriteQzb(const BoneModel2D& model);

}  // namespace qz
