#pragma once

#include "base/bytes.h"
#include "base/files.h"
#include "base/result.h"
#include "model/object_3d.h"

namespace qz {

// The parts' models are files of their own, which this leaves unread.
Result<Object3D> ReadQzo(ByteSpan file);
// Refuses, from its header, a file that ReadQzo would refuse.
FileCheck QzoCheck();

Result<Bytes> WriteQzo(const Object3D& object);

}  // namespace qz
