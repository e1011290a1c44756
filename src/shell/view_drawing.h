#pragma once

#include <array>

#include "render/image_slots.h"
#include "shell/module_state.h"

namespace qz {

// A movie item's image has the handle of the item's number. A script numbers its images itself.
struct ImageHandleTable {
    std::array<ImageHandle, kImageSlotCount> handles;
};

inline auto& ImageHandles() {
    return StateOf<ImageHandleTable>().handles;
}

// Renders a view as the current mode wants it, and shows it in its window.
void DrawView(int view);

}  // namespace qz
