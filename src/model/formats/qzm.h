#pragma once

#include "base/byte_reader.h"
#include "base/files.h"
#include "base/result.h"
#include "model/poly_model.h"

namespace qz {

// Replaces the model's motion list and sound list; its keys stay. A refused file changes nothing.
Status ReadQzm(ByteSpan file, PolyModel& model);
// Refuses, from its header, a file that ReadQzm would refuse.
FileCheck QzmCheck();

Result<Bytes> WriteQzm(const PolyModel& model);

// The reserved values and both lists, which one version of QZP holds in the same form.
void ReadMotionsAndSounds(ByteReader& in, PolyModel& model);

}  // namespace qz
