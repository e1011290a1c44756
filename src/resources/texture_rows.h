#pragma once

#include <string_view>

#include "base/format.h"

namespace qz {

// How the lists of a model's textures show each entry.
inline constexpr std::string_view kNoTextureRow = " 0 : テクスチャ無し";
inline constexpr Pattern kTextureRow = "%2d : %s";
inline constexpr Pattern kUnusedTextureRow = "%2d :";

}  // namespace qz
