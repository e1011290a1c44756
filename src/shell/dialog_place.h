#pragma once

#include <variant>

#include "base/geometry.h"
#include "shell/settings_file.h"

namespace qz {

// Where a tool dialog opens. A size, or a side, of 0 is the least that its controls need.

// At the right of the main view, below the other dialogs that were opened like this.
struct OnDemand {};

enum class Corner { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

// With that corner of its frame `inset` away from the same corner of the main view.
struct Docked {
    Corner corner = Corner::TOP_LEFT;
    Point inset;
    Size size;
};

// Where the user left it, which the settings keep, with the size that it has there.
struct Remembered {
    ToolWindow window;
    Size (*sizeAt)(Point corner);
};

using DialogPlace = std::variant<OnDemand, Docked, Remembered>;

}  // namespace qz
