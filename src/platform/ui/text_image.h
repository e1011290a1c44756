#pragma once

#include <string_view>

#include "platform/image.h"

namespace qz::ui {

// Both have a fixed pitch: a full-width character is as wide as the line is high, any other half of that.
enum class Typeface { MINCHO, GOTHIC };

// No side of a text's image is longer; what lies beyond is cut off.
inline constexpr int kMaxTextImageSide = 8192;

// White text whose alpha is the glyphs' coverage, pixelHeight high for each line. An empty text, or a height
// of 0 or less, gives an empty image. Needs an Application.
Image RenderText(std::string_view text, int pixelHeight, Typeface typeface = Typeface::MINCHO);

}  // namespace qz::ui
