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

// Renders the main view's logical screen alone into the back buffer, and shows nothing.
void RenderLogicalScreen();

// Covers the main view with the picture of the video clip, which must be playing.
void ShowVideoClip();

}  // namespace qz
