#pragma once

#include "base/bytes.h"
#include "base/files.h"
#include "base/result.h"
#include "model/movie.h"

namespace qz {

Result<MovieDocument> ReadQzv(ByteSpan file);
// Refuses, from its header, a file that ReadQzv would refuse.
FileCheck QzvCheck();

Result<Bytes> WriteQzv(const MovieDocument& movie);

}  // namespace qz
