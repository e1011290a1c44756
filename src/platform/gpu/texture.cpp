/*
 * Owns a texture on the device from the upload of an image to its deletion, and can read it back.
 * An image without pixels or beyond the device's size limit leaves the texture empty. So does
 * running out of memory during the upload, which Loaded reports by throwing and the constructor
 * does not. Held-back draws point at textures, so moving or destroying one that isn't empty
 * flushes them first.
 */
#include "platform/gpu/texture.h"

#include <algorithm>
#include <new>
#include <utility>

#include "platform/gpu/drawing_private.h"

namespace qz::gpu {
namespace {

// The device keeps its errors until they are asked for, so those of earlier calls go first.
void ForgetEarlierErrors() {
    while (Gl().glGetError() != GL_NO_ERROR) {
    }
}

bool RanOutOfMemory() {
    bool outOfMemory = false;
    // Several errors can be waiting and glGetError hands over one at a time, so this goes on to
    // the last.
    for (GLenum error = Gl().glGetError(); error != GL_NO_ERROR; error = Gl().glGetError())
        outOfMemory = outOfMemory || error == GL_OUT_OF_MEMORY;
    return outOfMemory;
}

}  // namespace

Texture::Texture(const Image& image, Levels levels) {
    Upload(image, levels);
}

Texture Texture::Loaded(const Image& image, Levels levels) {
    Texture texture;
    if (!texture.Upload(image, levels))
        throw std::bad_alloc();
    return texture;
}

// False only when memory ran out. It must start from an empty texture, since a name already held
// would be overwritten.
bool Texture::Upload(const Image& image, Levels levels) {
    auto& gl = Gl();
    const auto [width, height] = image.size;
    GLint maxSide = 0;
    gl.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (image.pixels.empty() || std::max(width, height) > maxSide)
        return true;

    ForgetEarlierErrors();
    size_ = image.size;
    gl.glGenTextures(1, &name_);
    ++LiveObjectCounts().textures;
    gl.glBindTexture(GL_TEXTURE_2D, name_);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
    const bool mipmaps = levels == Levels::MIPMAPS;
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (mipmaps)
        gl.glGenerateMipmap(GL_TEXTURE_2D);
    if (!RanOutOfMemory())
        return true;
    const Texture unfinished(std::move(*this));  // Gives back what the device made of it.
    return false;
}

Texture::Texture(Texture&& other) noexcept {
    // A draw that is held back knows the texture by its address.
    if (other)
        FlushDraws();
    std::swap(name_, other.name_);
    std::swap(size_, other.size_);
}

Texture& Texture::operator=(Texture&& other) noexcept {
    // The old texture is deleted with `replaced` on return. When a texture is assigned to itself,
    // `taken` holds it meanwhile and the swap gives it back.
    Texture taken(std::move(other));
    const Texture replaced(std::move(*this));
    std::swap(name_, taken.name_);
    std::swap(size_, taken.size_);
    return *this;
}

Texture::~Texture() {
    if (!*this)
        return;
    FlushDraws();
    Gl().glDeleteTextures(1, &name_);
    --LiveObjectCounts().textures;
}

Image Texture::Read() const {
    Image image(size_);
    if (*this) {
        ForgetEarlierErrors();
        Gl().glBindTexture(GL_TEXTURE_2D, name_);
        // Rows come back in the order of the upload, so unlike a framebuffer's they need no
        // turning over.
        Gl().glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        if (RanOutOfMemory())
            throw std::bad_alloc();
    }
    return image;
}

}  // namespace qz::gpu
