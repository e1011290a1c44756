#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "base/files.h"
#include "base/paths.h"
#include "base/result.h"
#include "model/scene.h"
#include "platform/gpu/texture.h"

namespace qz {

// What the pictures on the device may take in all: four of the largest, and room for the editors besides.
inline constexpr uint64_t kPictureBudgetBytes = uint64_t{1} << 30;

// An image file on the device. The texture may be larger than the image was.
struct DevicePicture {
    gpu::Texture texture;
    Size imageSize;

    uint64_t Bytes() const;
};

// One holder of a picture. Every holder of the same file, loaded in the same way, shares one picture, which
// lasts while any of them holds it.
struct ImageTexture {
    std::shared_ptr<const DevicePicture> picture;
    Size imageSize;
    Path file;

    // An empty texture, which draws plain white, when there is no picture.
    const gpu::Texture& Texture() const;
};

// The size that an image which could not be loaded is taken to have.
inline constexpr Size kMissingImageSize{32, 32};

// Reads any format of the platform layer, in which opaque black becomes transparent, or a QZI file, which has
// alpha of its own. A failure leaves the target empty. So does a picture that would take the pictures held
// past their budget, and running out of memory.
Status LoadImageTexture(ImageTexture& target, const Path& path);

// What the pictures held now take, each counted once.
uint64_t PictureBytesHeld();

// The textures of one record, by the numbers of its entries. Assigning {} drops them.
using TextureSet = std::array<ImageTexture, kMaxTextures>;

struct TextureTables {
    std::array<TextureSet, kPolyModelSlotCount> polyModels;
    std::array<TextureSet, kBoneModel2DSlotCount> boneModels2D;
    std::array<TextureSet, kObject2DSlotCount> objects2D;
    std::array<std::array<TextureSet, kMaxObject3DParts>, kObject3DSlotCount> object3DParts;
    std::array<std::shared_ptr<const Image>, kMaxTextures> previews;  // Entries of one picture share one.
    // Every picture that is held, by its file and whether it was read as QZI.
    std::map<std::pair<FileIdentity, bool>, std::weak_ptr<const DevicePicture>> shared;
    uint64_t budget = kPictureBudgetBytes;  // Less only where a test wants to reach it with small pictures.
};

TextureSet& PolyModelTextures(int slot);
TextureSet& BoneModel2DTextures(int slot);
TextureSet& Object2DTextures(int slot);
TextureSet& Object3DPartTextures(int slot, int part);

// Null for a group without one.
const gpu::Texture* TextureOf(const Mesh& mesh, const PolyGroup& group, const TextureSet& textures);

// These load one texture of the record in a slot, which must hold one, and note the image's size in the
// record's entry. A failure leaves no texture there and the size as it was. A missing entry is a failure.
Status LoadPolyModelTexture(Scene& scene, int slot, int entry, const Path& path);
Status LoadBoneModel2DTexture(Scene& scene, int slot, int entry, const Path& path);
Status LoadObject3DPartTexture(Scene& scene, int slot, int part, int entry, const Path& path);

// The record must already have the image's entry. A failure gives it the size of a missing image.
Status LoadObject2DImage(Scene& scene, int slot, int image, const Path& path);

// Drops all that the renderer holds for a slot, when its model is replaced or freed.
void ReleasePolyModelSlot(int slot);
void ReleaseObject3DSlot(int slot);
// When a part is deleted and the later ones move down.
void RemoveObject3DPartTextures(int slot, int part);

// These replace the previews with the pictures of a model's textures, at the size of their images. A picture
// that there is no memory for a preview of is taken from the model's entries too, so that it is not shown
// where it can't be edited. They return the files of such pictures.
[[nodiscard]] std::vector<Path> ReadBackPolyModelTexturePixels(const Scene& scene, int slot);
[[nodiscard]] std::vector<Path> ReadBackBoneModel2DTexturePixels(const Scene& scene, int slot);

// Empty for an entry that had no texture, or that does not exist.
const Image& TexturePreviewPixels(int entry);
// Empty too where there is no memory for it.
Image CaptureObject2DImagePixels(int slot, int image);

}  // namespace qz
