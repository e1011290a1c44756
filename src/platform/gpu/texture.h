#pragma once

#include <cstdint>

#include "platform/image.h"

namespace qz::gpu {

// A picture on the device. It is filtered linearly and repeats. An empty one draws as plain white.
class Texture {
public:
    enum class Levels { ONE, MIPMAPS };

    Texture() = default;
    // Stays empty when the image is, or when it is too large for the device or there is no room for it there.
    Texture(const Image& image, Levels levels);
    // The same, but where the device has no room for it, this throws std::bad_alloc as the heap does, so that
    // a load that is refused for want of the one is refused for want of the other.
    static Texture Loaded(const Image& image, Levels levels);
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    ~Texture();

    explicit operator bool() const { return name_ != 0; }
    Size PixelSize() const { return size_; }
    // Throws std::bad_alloc where there is no room for the picture, on the heap or on the device.
    Image Read() const;

    // For the device.
    uint32_t Name() const { return name_; }

private:
    // False where the device had no room for it; the texture is then empty.
    bool Upload(const Image& image, Levels levels);

    uint32_t name_ = 0;
    Size size_;
};

}  // namespace qz::gpu
