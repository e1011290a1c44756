#pragma once

#include "base/paths.h"
#include "base/result.h"
#include "platform/image.h"

namespace qz {

// The frame that was rendered last, in logical pixels. Empty before the first.
Image ReadBackBuffer();

// What lies outside the frame is black.
Image ReadBackBufferRect(Rect area);

// These write those pictures as BMP files.
Status SaveBackBuffer(const Path& path);
Status SaveBackBufferRect(const Path& path, Rect area);

}  // namespace qz
