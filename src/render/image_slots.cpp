/*
 * Lends out the entries of a fixed table of images, which callers reach through the slot number in
 * their handle. A slot stays taken, even after a failed load, until its handle is released or
 * loaded again. Drawing and binding look the slot up with ImageIn, which gives null for a number
 * that is out of range or not in use. Handles are not counted, so releasing one copy empties the
 * slot for the others too.
 */
#include "render/image_slots.h"

#include <algorithm>

#include "render/primitives.h"
#include "render/render_state.h"

namespace qz {
namespace {

const ImageTexture* ImageIn(int slot) {
    const ImageSlotTable& table = Rendering().imageSlots;
    return IsIndexOf(slot, table) && table[slot].inUse ? &table[slot].image : nullptr;
}

int AllocImageSlot() {
    ImageSlotTable& table = Rendering().imageSlots;
    const auto free = std::ranges::find(table, false, &ImageSlot::inUse);
    if (free == table.end())
        return kNoImageSlot;
    free->inUse = true;
    return static_cast<int>(free - table.begin());
}

}  // namespace

Status LoadImageSlot(ImageHandle& handle, const Path& path) {
    // Released before the search, so that even in a full table the handle's own slot is free to be
    // taken again.
    ReleaseImageSlot(handle);
    handle.slot = AllocImageSlot();
    if (handle.slot == kNoImageSlot)
        return FileError{FileFault::CANNOT_OPEN};

    ImageTexture& image = Rendering().imageSlots[handle.slot].image;
    Status status = LoadImageTexture(image, path);
    handle.loaded = static_cast<bool>(status);
    // Gives the failed image a size, so that DrawImageSlotTinted has a square to fill.
    // GetImageSlotSize still reports zero, because the handle is not loaded.
    if (!handle.loaded)
        image.imageSize = kMissingImageSize;
    return status;
}

void ReleaseImageSlot(ImageHandle& handle) {
    // An empty record drops the image and marks the slot as free in one step.
    if (handle.slot != kNoImageSlot)
        Rendering().imageSlots[handle.slot] = {};
    handle = {};
}

Size GetImageSlotSize(const ImageHandle& handle) {
    const ImageTexture* image = ImageIn(handle.slot);
    return image && handle.loaded ? image->imageSize : Size{};
}

void DrawImageSlot(const ImageHandle& handle, Point position) {
    DrawImageSlotTinted(handle, position, kWhite);
}

void DrawImageSlotTinted(const ImageHandle& handle, Point position, Rgba color) {
    const ImageTexture* image = ImageIn(handle.slot);
    if (!image)
        return;
    // A 64 by 32 image at (10, 20) ends at (74, 52), so its corners are (10, 20), (74, 20), (74,
    // 52) and (10, 52).
    const Point end = Shifted(position, {image->imageSize.width, image->imageSize.height});
    DrawImageSlotCorners(handle, {position, {end.x, position.y}, end, {position.x, end.y}}, color);
}

void DrawImageSlotCorners(const ImageHandle& handle, const std::array<Point, 4>& corners, Rgba color) {
    if (const ImageTexture* image = ImageIn(handle.slot))
        DrawScreenImage(image->Texture(), corners, color);
}

void BindImageSlotTexture(int slot) {
    const ImageTexture* image = ImageIn(slot);
    // The pen holds a pointer, not a copy, so the slot must keep its image until the drawing with
    // it is done.
    Rendering().pass.pen.texture = image ? &image->Texture() : nullptr;
}

}  // namespace qz
