#pragma once

#include "base/bytes.h"
#include "base/files.h"
#include "base/result.h"
#include "model/bone_model_2d.h"

namespace qz {

// Two versions share one layout, and the older number is the one written.
inline constexpr int32_t kQzbWrittenVersion = 2004000;

Result<BoneModel2D> ReadQzb(ByteSpan file);
// Refuses, from its header, a file that ReadQzb would refuse.
FileCheck QzbCheck();

Result<Bytes> WriteQzb(const BoneModel2D& model);

}  // namespace qz
