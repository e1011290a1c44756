#include "render/textures.h"

#include <bit>

#include "base/files.h"
#include "platform/media/image_files.h"
#include "render/render_state.h"

namespace qz {
namespace {

static_assert(kMaxObject2DImages <= kMaxTextures);

int QziTextureSide(int side) {
    constexpr int kLargestRoundedSide = 1024;
    return side < kLargestRoundedSide ? static_cast<int>(std::bit_ceil<unsigned>(side)) : side;
}

gpu::Texture MakeQziTexture(const Image& image) {
    const Size size{QziTextureSide(image.size.width), QziTextureSide(image.size.height)};
    return {media::ResampleNearest(image, size), gpu::Texture::Levels::ONE};
}

gpu::Texture MakeKeyedTexture(Image& image) {
    media::ApplyColorKey(image);
    return {image, gpu::Texture::Levels::MIPMAPS};
}

// Undoes the enlarging of a QZI image: each texel goes back to the pixel that it came from.
Image ReadBack(const ImageTexture& source) {
    const Image texels = source.texture.Read();
    Image image(source.imageSize);
    for (int y = 0; y < texels.size.height; ++y) {
        const int row = y * image.size.height / texels.size.height;
        for (int x = 0; x < texels.size.width; ++x)
            image.At(x * image.size.width / texels.size.width, row) = texels.At(x, y);
    }
    return image;
}

Status LoadMeshTexture(Mesh& mesh, TextureSet& textures, int entry, const Path& path) {
    if (!IsIndexOf(entry, mesh.textures))
        return FileError{FileFault::CANNOT_OPEN};
    Status status = LoadImageTexture(textures[entry], path);
    if (status)
        mesh.textures[entry].size = textures[entry].imageSize;
    return status;
}

void ReadBackMeshTextures(const Mesh* mesh, const TextureSet& textures) {
    for (int entry = 0; entry < kMaxTextures; ++entry) {
        const bool used = mesh && IsIndexOf(entry, mesh->textures) && mesh->textures[entry].used;
        Rendering().textures.previews[entry] = used ? ReadBack(textures[entry]) : Image();
    }
}

}  // namespace

Status LoadImageTexture(ImageTexture& target, const Path& path) {
    target = {};
    const bool isQzi = HasExtension(path, "QZI");
    const Result<Bytes> file = ReadFile(path, isQzi ? media::QziFileCheck() : media::ImageFileCheck());
    if (!file)
        return file.Error();
    Result<Image> image = isQzi ? media::DecodeQzi(*file) : media::DecodeImage(*file);
    if (!image)
        return image.Error();

    gpu::Texture texture = isQzi ? MakeQziTexture(*image) : MakeKeyedTexture(*image);
    if (!texture)
        return FileError{FileFault::CANNOT_OPEN};
    target = {std::move(texture), image->size, path};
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
    return entry > 0 ? &textures[entry].texture : nullptr;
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
    std::rotate(parts.begin() + part, parts.begin() + part + 1, parts.end());
    parts.back() = {};
}

void ReadBackPolyModelTexturePixels(const Scene& scene, int slot) {
    ReadBackMeshTextures(RecordIn(scene.polyModels, slot), PolyModelTextures(slot));
}

void ReadBackBoneModel2DTexturePixels(const Scene& scene, int slot) {
    ReadBackMeshTextures(RecordIn(scene.boneModels2D, slot), BoneModel2DTextures(slot));
}

const Image& TexturePreviewPixels(int entry) {
    static const Image kNone;
    const auto& previews = Rendering().textures.previews;
    return IsIndexOf(entry, previews) ? previews[entry] : kNone;
}

Image CaptureObject2DImagePixels(int slot, int image) {
    const TextureSet& textures = Object2DTextures(slot);
    return IsIndexOf(image, textures) ? ReadBack(textures[image]) : Image();
}

}  // namespace qz
