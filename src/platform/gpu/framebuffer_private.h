#pragma once

#include "platform/gpu/context_private.h"
#include "platform/image.h"

namespace qz::gpu {

// Something to draw into, in the display's pixels. A frame lies in its bottom-left corner.
class Framebuffer {
public:
    enum class Kind { COLOR_ONLY, WITH_DEPTH, ANTIALIASED };

    Framebuffer(Size size, Kind kind);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    Size PixelSize() const { return size_; }
    Kind GetKind() const { return kind_; }
    void Bind() const;

    // Copies a corner into a corner of another framebuffer. An anti-aliased one can't change the size.
    void CopyTo(GLuint target, Size from, Size to) const;

    // A corner of this size, scaled to the wanted one.
    Image Read(Size corner, Size wanted) const;

private:
    void Attach(GLuint& buffer, GLenum format, GLenum attachment);
    Image ReadWhole() const;

    Size size_;
    Kind kind_;
    GLuint name_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
};

}  // namespace qz::gpu
