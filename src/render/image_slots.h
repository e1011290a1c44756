#pragma once

#include <array>

#include "render/textures.h"

namespace qz {

inline constexpr int kImageSlotCount = 1024;
inline constexpr int kNoImageSlot = -1;

// A caller's hold on a flat image. After a failed load it has a slot without being loaded.
struct ImageHandle {
    bool loaded = false;
    int slot = kNoImageSlot;
};

struct ImageSlot {
    bool inUse = false;
    ImageTexture image;
};

using ImageSlotTable = std::array<ImageSlot, kImageSlotCount>;

// Releases what the handle held, and takes the first free slot.
Status LoadImageSlot(ImageHandle& handle, const Path& path);
void ReleaseImageSlot(ImageHandle& handle);

// Zero for a handle that is not loaded.
Size GetImageSlotSize(const ImageHandle& handle);

// These draw with the screen primitives, a white square where the load failed, and nothing for a handle
// without a slot. The position is that of the top left corner; corners run clockwise from it.
void DrawImageSlot(const ImageHandle& handle, Point position);
void DrawImageSlotTinted(const ImageHandle& handle, Point position, Rgba color);
void DrawImageSlotCorners(const ImageHandle& handle, const std::array<Point, 4>& corners, Rgba color);

// Gives the primitives this slot's texture, or none.
void BindImageSlotTexture(int slot);

}  // namespace qz
