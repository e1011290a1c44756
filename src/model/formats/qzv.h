#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "model/movie.h"

namespace qz {

Result<MovieDocument> ReadQzv(ByteSpan file);

Result<Bytes> WriteQzv(const MovieDocument& movie);

}  // namespace qz
