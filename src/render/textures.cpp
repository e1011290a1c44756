/*
 * Loads image files into device textures and shares them among the records that use them. A load
 * looks the file up by identity in a table of weak references, and only when it finds none does it
 * read, decode, check the budget and upload. The texture sets own the pictures, so clearing the
 * last holder frees one and returns its bytes to the budget. For editing, the pixels are read back
 * from the device and brought to the image's own size. The functions for each kind of record
 * choose the texture set and pass the work to common helpers.
 */
#include "render/textures.h"

#include <bit>

#include "base/files.h"
#include "platform/media/image_files.h"
#include "render/render_state.h"

namespace qz {
namespace {

// The images of a 2D object are kept in a TextureSet, which has kMaxTextures entries, so their
// numbers must fit in it.
static_assert(kMaxObject2DImages <= kMaxTextures);

// Rounds up to a power of two below 1024 and leaves larger sides alone: 100 becomes 128, 1024
// stays 1024 and 1500 stays 1500.
int QziTextureSide(int side) {
    constexpr int kLargestRoundedSide = 1024;
    return side < kLargestRoundedSide ? static_cast<int>(std::bit_ceil<unsigned>(side)) : side;
}

Size QziTextureSize(Size image) {
    return {QziTextureSide(image.width), QziTextureSide(image.height)};
}

gpu::Texture MakeQziTexture(const Image& image) {
    return gpu::Texture::Loaded(media::ResampleNearest(image, QziTextureSize(image.size)),
                                gpu::Texture::Levels::ONE);
}

// Changes the caller's image in place, so its pixels are no longer those of the file afterwards.
gpu::Texture MakeKeyedTexture(Image& image) {
    media::ApplyColorKey(image);
    return gpu::Texture::Loaded(image, gpu::Texture::Levels::MIPMAPS);
}

// Undoes the enlarging of a QZI image: each texel goes back to the pixel that it came from.
Image ReadBack(const ImageTexture& source) {
    Image texels = source.Texture().Read();
    if (texels.size == source.imageSize)
        return texels;
    Image image(source.imageSize);
    for (int y = 0; y < texels.size.height; ++y) {
        // With an image 100 high in a texture 128 high, row 127 goes to 127 * 100 / 128 = 99 and
        // rows 0 and 1 both go to 0. A texture no smaller than its image leaves no pixel
        // unwritten.
        const int row = y * image.size.height / texels.size.height;
        for (int x = 0; x < texels.size.width; ++x)
            image.At(x * image.size.width / texels.size.width, row) = texels.At(x, y);
    }
    return image;
}

Result<std::shared_ptr<const DevicePicture>> ReadPicture(const Path& path, bool isQzi) {
    const Result<Bytes> file = ReadFile(path, isQzi ? media::QziFileCheck() : media::ImageFileCheck());
    if (!file)
        return file.Error();
    Result<Image> image = isQzi ? media::DecodeQzi(*file) : media::DecodeImage(*file);
    if (!image)
        return image.Error();

    auto picture = std::make_shared<DevicePicture>();
    picture->imageSize = image->size;
    const Size size = isQzi ? QziTextureSize(image->size) : image->size;
    // Widening before the multiplication keeps large sizes from overflowing an int. A 100 by 100
    // QZI image counts as 128 * 128 * 4 = 65536 bytes, since the enlarged size is what the device
    // holds.
    const uint64_t bytes =
        uint64_t{4} * static_cast<uint64_t>(size.width) * static_cast<uint64_t>(size.height);
    // Checked before the upload, so a refused picture never takes device memory.
    if (PictureBytesHeld() + bytes > Rendering().textures.budget)
        return FileError{FileFault::OVER_PICTURE_BUDGET};
    picture->texture = isQzi ? MakeQziTexture(*image) : MakeKeyedTexture(*image);
    if (!picture->texture)
        return FileError{FileFault::CANNOT_OPEN};
    return std::shared_ptr<const DevicePicture>(std::move(picture));
}

Status LoadMeshTexture(Mesh& mesh, TextureSet& textures, int entry, const Path& path) {
    if (!IsIndexOf(entry, mesh.textures))
        return FileError{FileFault::CANNOT_OPEN};
    Status status = LoadImageTexture(textures[entry], path);
    // The record gets the size of the image, not that of the texture, which may have been rounded
    // up.
    if (status)
        mesh.textures[entry].size = textures[entry].imageSize;
    return status;
}

// Leaves the entries that hold this picture without it. The picture is a copy, as one of them gave it.
void Drop(TextureSet& textures, std::shared_ptr<const DevicePicture> picture) {
    for (ImageTexture& texture : textures) {
        if (texture.picture == picture)
            texture = {};
    }
}

// Without a mesh the previews are still emptied, so those of an earlier model do not linger.
std::vector<Path> ReadBackMeshTextures(const Mesh* mesh, TextureSet& textures) {
    auto& previews = Rendering().textures.previews;
    previews = {};  // Their memory may be what the new ones need.
    std::vector<Path> refused;
    for (int entry = 0; entry < kMaxTextures; ++entry) {
        if (!mesh || !IsIndexOf(entry, mesh->textures) || !mesh->textures[entry].used)
            continue;
        const ImageTexture& texture = textures[entry];
        if (!texture.picture)
            continue;
        int earlier = 0;
        // Finds the first entry with the same picture, or stops at this entry when there is none
        // before it.
        while (earlier < entry && textures[earlier].picture != texture.picture)
            ++earlier;
        // The earlier entry has no preview if the mesh does not use it; the picture is then read
        // here.
        if (earlier < entry && previews[earlier]) {
            previews[entry] = previews[earlier];
            continue;
        }
        try {
            previews[entry] = std::make_shared<const Image>(ReadBack(texture));
        } catch (const std::bad_alloc&) {
            // The file is copied before Drop, which clears the entry that `texture` refers to.
            // Drop also clears the later entries with this picture, so they are skipped above and
            // the file is reported once.
            refused.push_back(texture.file);
            Drop(textures, texture.picture);
        }
    }
    return refused;
}

}  // namespace

uint64_t DevicePicture::Bytes() const {
    const Size size = texture.PixelSize();
    return uint64_t{4} * static_cast<uint64_t>(size.width) * static_cast<uint64_t>(size.height);
}

const gpu::Texture& ImageTexture::Texture() const {
    // Static, so that the reference returned for a missing picture stays valid.
    static const gpu::Texture kNone;
    return picture ? picture->texture : kNone;
}

uint64_t PictureBytesHeld() {
    uint64_t bytes = 0;
    for (const auto& [file, held] : Rendering().textures.shared) {
        // An expired reference adds nothing, so pictures already released do not count against the
        // budget.
        if (const std::shared_ptr<const DevicePicture> picture = held.lock())
            bytes += picture->Bytes();
    }
    return bytes;
}

Status LoadImageTexture(ImageTexture& target, const Path& path) {
    // Letting go of the old picture first means that, unless another entry holds it, its bytes are
    // free for the new one.
    target = {};
    const bool isQzi = HasExtension(path, "QZI");
    auto& shared = Rendering().textures.shared;
    // With the expired entries gone, a picture found below can still be locked and its size read.
    std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
    const std::optional<FileIdentity> identity = IdentifyFile(path);
    if (identity) {
        // The flag is part of the key because the two ways of loading make different textures from
        // the same bytes.
        if (auto held = shared.find({*identity, isQzi}); held != shared.end()) {
            target.picture = held->second.lock();
            target.imageSize = target.picture->imageSize;
            target.file = path;
            return {};
        }
    }
    Result<std::shared_ptr<const DevicePicture>> picture =
        RefusedWhenOutOfMemory([&] { return ReadPicture(path, isQzi); });
    if (!picture)
        return picture.Error();
    target = {*picture, (*picture)->imageSize, path};
    // The table holds only a weak reference, so it does not keep the picture alive by itself.
    if (identity)
        shared[{*identity, isQzi}] = *picture;
    return {};
}

TextureSet& PolyModelTextures(int slot) {
    return Rendering().textures.polyModels[slot];
}

TextureSet& BoneModel2DTextures(int slot) {
    return Rendering().textures.boneModels2D[slot];
}

TextureSet& Object2DTextures(int slot) {
    return Rendering().textures.objects2D[slot];
}

TextureSet& Object3DPartTextures(int slot, int part) {
    return Rendering().textures.object3DParts[slot][part];
}

const gpu::Texture* TextureOf(const Mesh& mesh, const PolyGroup& group, const TextureSet& textures) {
    const int entry = TextureIndexOf(mesh, group);
    // Index 0 gives null just as a negative one does. A positive index whose entry has no picture
    // gives the empty texture, not null.
    return entry > 0 ? &textures[entry].Texture() : nullptr;
}

Status LoadPolyModelTexture(Scene& scene, int slot, int entry, const Path& path) {
    return LoadMeshTexture(*scene.polyModels[slot], PolyModelTextures(slot), entry, path);
}

Status LoadBoneModel2DTexture(Scene& scene, int slot, int entry, const Path& path) {
    return LoadMeshTexture(*scene.boneModels2D[slot], BoneModel2DTextures(slot), entry, path);
}

Status LoadObject3DPartTexture(Scene& scene, int slot, int part, int entry, const Path& path) {
    return LoadMeshTexture(scene.objects3D[slot]->parts[part].model, Object3DPartTextures(slot, part), entry,
                           path);
}

Status LoadObject2DImage(Scene& scene, int slot, int image, const Path& path) {
    ImageTexture& target = Object2DTextures(slot)[image];
    Status status = LoadImageTexture(target, path);
    scene.objects2D[slot]->images[image].size = status ? target.imageSize : kMissingImageSize;
    return status;
}

void ReleasePolyModelSlot(int slot) {
    PolyModelTextures(slot) = {};
    Rendering().modelBuffers[slot].clear();
    ReleaseModelSoundSlots(slot);
}

void ReleaseObject3DSlot(int slot) {
    for (TextureSet& textures : Rendering().textures.object3DParts[slot])
        textures = {};
}

void RemoveObject3DPartTextures(int slot, int part) {
    auto& parts = Rendering().textures.object3DParts[slot];
    // Removing part 1 of A, B, C, D rotates them to A, C, D, B, and clearing the last entry then
    // drops B. The part must be a valid index.
    std::rotate(parts.begin() + part, parts.begin() + part + 1, parts.end());
    parts.back() = {};
}

std::vector<Path> ReadBackPolyModelTexturePixels(const Scene& scene, int slot) {
    return ReadBackMeshTextures(RecordIn(scene.polyModels, slot), PolyModelTextures(slot));
}

std::vector<Path> ReadBackBoneModel2DTexturePixels(const Scene& scene, int slot) {
    return ReadBackMeshTextures(RecordIn(scene.boneModels2D, slot), BoneModel2DTextures(slot));
}

const Image& TexturePreviewPixels(int entry) {
    static const Image kNone;
    const auto& previews = Rendering().textures.previews;
    // The reference is good until the previews are next replaced.
    return IsIndexOf(entry, previews) && previews[entry] ? *previews[entry] : kNone;
}

Image CaptureObject2DImagePixels(int slot, int image) {
    const TextureSet& textures = Object2DTextures(slot);
    if (!IsIndexOf(image, textures))
        return {};
    try {
        return ReadBack(textures[image]);
    } catch (const std::bad_alloc&) {
        // Unlike the previews of a model, a failure here leaves the object's texture in place.
        return {};
    }
}

}  // namespace qz
