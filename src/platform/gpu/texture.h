#pragma once

#include <cstdint>

#include "platform/image.h"

namespace qz::gpu {

// A picture on the device. It is filtered linearly and repeats. An empty one draws as plain white.
class Texture {
public:
    enum class Levels { ONE, MIPMAPS };

    Texture() = default;
    // Stays empty when the image is, or when it is too large for the device.
    Texture(const Image& image, Levels levels);
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    ~Texture();

    explicit operator bool() const { return name_ != 0; }
    Size PixelSize() const { return size_; }
    Image Read() const;

    // For the device.
    uint32_t Name() const { return name_; }

private:
    uint32_t name_ = 0;
    Size size_;
};

}  // namespace qz::gpu
