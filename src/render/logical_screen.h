#pragma once

#include "base/geometry.h"
#include "base/numbers.h"
#include "model/vectors.h"

namespace qz {

// The screen that 2D models, movies and programs are laid out on, whatever the size of the window.
inline constexpr Size kLogicalScreen{640, 480};
// Where it lies in a frame that holds nothing else.
inline constexpr Rect kLogicalScreenAlone{0, 0, kLogicalScreen.width, kLogicalScreen.height};

// Where it lies in a view: centred, then panned, on whole pixels. Drawing, capturing and the mouse must all
// go by this.
inline Rect LogicalScreenRect(Size view, Vec2 pan) {
    return {TruncateToInt((view.width - kLogicalScreen.width) * 0.5f + pan.x),
            TruncateToInt((view.height - kLogicalScreen.height) * 0.5f + pan.y), kLogicalScreen.width,
            kLogicalScreen.height};
}

}  // namespace qz
