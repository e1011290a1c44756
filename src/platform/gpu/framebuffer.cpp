/*
 * Keeps a picture in renderbuffers on the device, and copies it to another framebuffer or brings
 * it back into memory. Read goes through temporary framebuffers, first resolving and then scaling,
 * and ends in ReadWhole, which turns the rows over. Construction, copying and reading change the
 * framebuffer binding and don't restore it, so Bind is needed again before drawing.
 */
#include <algorithm>

#include "platform/gpu/framebuffer_private.h"

namespace qz::gpu {
namespace {

// Every device of OpenGL 3.3 has at least this many.
constexpr int kAntialiasSamples = 4;

}  // namespace

Framebuffer::Framebuffer(Size size, Kind kind) : size_(size), kind_(kind) {
    Gl().glGenFramebuffers(1, &name_);
    ++LiveObjectCounts().framebuffers;
    // Attach works on whatever framebuffer is bound, so this must come before it.
    Bind();
    Attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (kind != Kind::COLOR_ONLY)
        Attach(depth_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

Framebuffer::~Framebuffer() {
    Gl().glDeleteFramebuffers(1, &name_);
    Gl().glDeleteRenderbuffers(1, &color_);
    // The name is still 0 for COLOR_ONLY, which OpenGL ignores.
    Gl().glDeleteRenderbuffers(1, &depth_);
    --LiveObjectCounts().framebuffers;
}

void Framebuffer::Attach(GLuint& buffer, GLenum format, GLenum attachment) {
    auto& gl = Gl();
    const int samples = kind_ == Kind::ANTIALIASED ? kAntialiasSamples : 0;
    gl.glGenRenderbuffers(1, &buffer);
    gl.glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    gl.glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size_.width, size_.height);
    gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Framebuffer::Bind() const {
    Gl().glBindFramebuffer(GL_FRAMEBUFFER, name_);
}

void Framebuffer::CopyTo(GLuint target, Size from, Size to) const {
    auto& gl = Gl();
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, name_);
    gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    gl.glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, to.width, to.height, GL_COLOR_BUFFER_BIT,
                         from == to ? GL_NEAREST : GL_LINEAR);
}

Image Framebuffer::Read(Size corner, Size wanted) const {
    // glReadPixels can't read a multisampled framebuffer, and a blit that resolves samples can't
    // scale. So 200 by 100 wanted as 100 by 50 takes two copies.
    const Framebuffer resolved(corner, Kind::COLOR_ONLY);
    CopyTo(resolved.name_, corner, corner);
    if (wanted == corner)
        return resolved.ReadWhole();

    const Framebuffer scaled(wanted, Kind::COLOR_ONLY);
    resolved.CopyTo(scaled.name_, corner, wanted);
    return scaled.ReadWhole();
}

Image Framebuffer::ReadWhole() const {
    Image image(size_);
    Bind();
    Gl().glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL hands over the bottom row first. Of three rows, 0 and 2 change places and 1 stays.
    for (int top = 0, bottom = size_.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&image.At(0, top), &image.At(0, top) + size_.width, &image.At(0, bottom));
    return image;
}

}  // namespace qz::gpu
