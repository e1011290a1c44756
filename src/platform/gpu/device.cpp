#include "platform/gpu/device.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <algorithm>

#include "base/numbers.h"
#include "platform/gpu/drawing_private.h"
#include "platform/gpu/framebuffer_private.h"
#include "platform/surface_private.h"
#include "platform/ui/clock.h"

namespace qz::gpu {

struct Device::Parts {
    // The context rests on this surface between presents, so that any window may be destroyed at any time.
    QOffscreenSurface home;
    QOpenGLContext context;
    QOpenGLFunctions_3_3_Core gl;
    std::optional<Drawing> drawing;
    std::optional<Framebuffer> backBuffer;
    Frame frame;
    bool antialias = true;
    bool vsync = true;
    ui::Duration nextPresent{};
};

namespace {

constexpr ui::Duration kPresentInterval{16'667};
constexpr const char* kNoDevice =
    "使用できる OpenGL 3.3 デバイスが、見つかりませんでした。\n"
    "ビデオカードが、OpenGL 3.3 に対応していない可能性があります。";

Device::Parts* device = nullptr;

bool MakeContext() {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    // A context without this refuses the lines wider than a pixel that a scaled display needs.
    format.setOption(QSurfaceFormat::DeprecatedFunctions);
    device->context.setFormat(format);
    if (!device->context.create())
        return false;
    device->home.setFormat(device->context.format());
    device->home.create();
    return device->context.makeCurrent(&device->home) && device->gl.initializeOpenGLFunctions();
}

// The back buffer only grows, since views of different sizes take turns in it.
void FitBackBuffer(Size needed) {
    using enum Framebuffer::Kind;
    const Framebuffer::Kind kind = device->antialias ? ANTIALIASED : WITH_DEPTH;
    std::optional<Framebuffer>& buffer = device->backBuffer;
    const Size held = buffer ? buffer->PixelSize() : Size{};
    const Size size{std::max(held.width, needed.width), std::max(held.height, needed.height)};
    if (!buffer || size != held || buffer->GetKind() != kind)
        buffer.emplace(size, kind);
}

// A present that is a little late does not put off the following ones, so the rate holds on average.
void WaitForNextPresent() {
    const ui::Duration now = ui::Now();
    if (now < device->nextPresent)
        ui::Sleep(device->nextPresent - now);
    else if (now - device->nextPresent >= kPresentInterval)
        device->nextPresent = now;
    device->nextPresent += kPresentInterval;
}

}  // namespace

QOpenGLFunctions_3_3_Core& Gl() {
    return device->gl;
}

int Frame::ToDevice(int logical) const {
    return TruncateToInt(std::round(static_cast<double>(logical) * pixelRatio));
}

Drawing& CurrentDrawing() {
    return *device->drawing;
}

Device::Device() : parts_(std::make_unique<Parts>()) {
    device = parts_.get();
    if (!MakeContext())
        failure_ = kNoDevice;
    else
        failure_ = device->drawing.emplace().pipeline.Build();
}

Device::~Device() {
    parts_.reset();
    device = nullptr;
}

void SetAntialias(bool on) {
    device->antialias = on;
}

void SetVsync(bool on) {
    device->vsync = on;
}

float PixelRatio(const Surface& surface) {
    return static_cast<float>(surface.window->devicePixelRatio());
}

void BeginFrame(Size size, float pixelRatio, Rgba clearColor) {
    FlushDraws();
    device->frame = {{std::max(size.width, 1), std::max(size.height, 1)}, pixelRatio};
    const Size pixels = device->frame.DeviceSize();
    FitBackBuffer(pixels);
    device->backBuffer->Bind();
    device->drawing->pipeline.Begin(device->frame);

    auto& gl = Gl();
    gl.glScissor(0, 0, pixels.width, pixels.height);
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.glDepthMask(GL_TRUE);
    gl.glClearColor(clearColor.r / 255.0f, clearColor.g / 255.0f, clearColor.b / 255.0f, 1);
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    gl.glDisable(GL_SCISSOR_TEST);
}

void Present(Surface& surface) {
    FlushDraws();
    QOpenGLContext& context = device->context;
    const bool shows =
        device->backBuffer && surface.window->isExposed() && context.makeCurrent(surface.window);
    if (shows) {
        const Size pixels = device->frame.DeviceSize();
        device->backBuffer->CopyTo(context.defaultFramebufferObject(), pixels, pixels);
        // The device works on the frame while we wait.
        Gl().glFlush();
    }
    if (device->vsync)
        WaitForNextPresent();
    if (shows)
        context.swapBuffers(surface.window);
    context.makeCurrent(&device->home);
}

Image ReadFrame() {
    if (!device->backBuffer)
        return {};
    FlushDraws();
    Image image = device->backBuffer->Read(device->frame.DeviceSize(), device->frame.size);
    device->backBuffer->Bind();
    return image;
}

}  // namespace qz::gpu
