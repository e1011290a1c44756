#pragma once

#include "base/bytes.h"
#include "base/files.h"
#include "base/result.h"
#include "model/poly_model.h"

namespace qz {

struct QzpFile {
    PolyModel model;
    int cutFaces = 0;  // Faces of an old file that had more than four corners, and lost the others.
};

// Reads every version, and computes the normals.
Result<QzpFile> ReadQzp(ByteSpan file);

// Reads the versions that a part of a 3D object may have. The part keeps the normal table of its file.
Result<PolyModel> ReadQzpPart(ByteSpan file);

// These refuse, from its header, a file that the readers above would refuse.
FileCheck QzpCheck();
FileCheck QzpPartCheck();

Result<Bytes> WriteQzp(const PolyModel& model);

}  // namespace qz
