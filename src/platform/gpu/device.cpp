/*
 * Owns the graphics device and takes each frame from clearing to the window. BeginFrame sizes,
 * binds and clears an offscreen back buffer; draws collect there until Present copies it to a
 * window or ReadFrame reads it back. PresentImage shows a picture without the back buffer. The
 * free functions all reach their state through one pointer that the Device constructor sets, so
 * apart from the live object counts they need a Device to exist.
 */
#include "platform/gpu/device.h"

#include <algorithm>

#include "base/numbers.h"
#include "platform/gpu/drawing_private.h"
#include "platform/gpu/framebuffer_private.h"
#include "platform/surface_private.h"
#include "platform/ui/clock.h"

namespace qz::gpu {

// Members are destroyed in reverse order, so the back buffer and the drawing go while the context
// still exists. Keep the context first.
struct Device::Parts {
    Context context;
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

// Points at the parts that the Device owns, and is null when there is no Device.
Device::Parts* device = nullptr;

// The back buffer only grows, since views of different sizes take turns in it.
void FitBackBuffer(Size needed) {
    using enum Framebuffer::Kind;
    const Framebuffer::Kind kind = device->antialias ? ANTIALIASED : WITH_DEPTH;
    std::optional<Framebuffer>& buffer = device->backBuffer;
    const Size held = buffer ? buffer->PixelSize() : Size{};
    // Each side grows on its own: 800 by 600 held and 600 by 900 needed make 800 by 900.
    const Size size{std::max(held.width, needed.width), std::max(held.height, needed.height)};
    // A change of kind also makes a new buffer, which is how SetAntialias takes effect at the next
    // BeginFrame.
    if (!buffer || size != held || buffer->GetKind() != kind)
        buffer.emplace(size, kind);
}

void Clear(Rgba color, GLbitfield buffers) {
    auto& gl = Gl();
    // glClear obeys the write masks, so a draw that turned colour or depth writing off would
    // otherwise leave old contents behind.
    gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.glDepthMask(GL_TRUE);
    gl.glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1);
    gl.glClear(buffers);
}

// A present that is a little late does not put off the following ones, so the rate holds on average.
void WaitForNextPresent() {
    // With a present due at 100 and an interval of 16, arriving at 105 does not sleep and the next
    // is due at 116. Arriving at 130 is a whole interval late, so the schedule starts again from
    // there and the next is due at 146, with no burst to catch up.
    const ui::Duration now = ui::Now();
    if (now < device->nextPresent)
        ui::Sleep(device->nextPresent - now);
    else if (now - device->nextPresent >= kPresentInterval)
        device->nextPresent = now;
    device->nextPresent += kPresentInterval;
}

// `fill` draws into the window's framebuffer, which it is given.
void Show(Surface& surface, const auto& fill) {
    // Waiting draws have to go out before TurnTo and `fill` change the framebuffer.
    FlushDraws();
    Context& context = device->context;
    const bool shows = context.TurnTo(*surface.window);
    if (shows) {
        fill(context.WindowFramebuffer());
        // The device works on the frame while we wait.
        Gl().glFlush();
    }
    // The wait also happens when the window can't show anything, so a loop that presents to a
    // hidden window keeps its pace.
    if (device->vsync)
        WaitForNextPresent();
    if (shows)
        context.Swap(*surface.window);
}

}  // namespace

QOpenGLFunctions_3_3_Core& Gl() {
    return device->context.Functions();
}

// The counts live outside the Device's parts, so they can still be read after the Device is gone.
LiveObjects& LiveObjectCounts() {
    static LiveObjects counts;
    return counts;
}

LiveObjects CountLiveObjects() {
    return LiveObjectCounts();
}

Drawing& CurrentDrawing() {
    return *device->drawing;
}

Device::Device() : parts_(std::make_unique<Parts>()) {
    // Set before anything is built, since Gl() and CurrentDrawing() go through this pointer.
    device = parts_.get();
    // When the context fails, `drawing` stays empty and CurrentDrawing must not be called.
    // Otherwise the failure is whatever building the pipeline reports.
    if (!device->context.Make())
        failure_ = kNoDevice;
    else
        failure_ = device->drawing.emplace().pipeline.Build();
}

Device::~Device() {
    // The pointer is cleared only afterwards, so that Gl() still works while the parts are being
    // destroyed.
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
    // Draws still waiting belong to the frame before, so they go out before its size and buffer
    // are replaced.
    FlushDraws();
    // At least 1 by 1, so that a collapsed view still yields a usable frame size.
    device->frame = {{std::max(size.width, 1), std::max(size.height, 1)}, pixelRatio};
    const Size pixels = device->frame.DeviceSize();
    FitBackBuffer(pixels);
    device->backBuffer->Bind();
    device->drawing->pipeline.Begin(device->frame);

    auto& gl = Gl();
    // The back buffer can be larger than this frame; the scissor limits the clear to the part in
    // use.
    gl.glScissor(0, 0, pixels.width, pixels.height);
    gl.glEnable(GL_SCISSOR_TEST);
    Clear(clearColor, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    gl.glDisable(GL_SCISSOR_TEST);
}

void Present(Surface& surface) {
    Show(surface, [](GLuint window) {
        const Size pixels = device->frame.DeviceSize();
        // Before the first BeginFrame there is nothing to copy. Equal sizes on both sides mean no
        // scaling.
        if (device->backBuffer)
            device->backBuffer->CopyTo(window, pixels, pixels);
    });
}

void PresentImage(Surface& surface, const Image& image, Rect place) {
    Show(surface, [&](GLuint window) {
        const auto pixels = [&](double logical) { return TruncateToInt(logical * PixelRatio(surface)); };
        // OpenGL counts y from the bottom. In a window 600 high, a place at y = 50 with a height
        // of 100 runs from 550 down to 450.
        const int top = surface.window->height() - place.y;
        const Texture texture(image, Texture::Levels::ONE);
        auto& gl = Gl();
        GLuint source = 0;
        gl.glGenFramebuffers(1, &source);
        gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
        gl.glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(),
                                  0);
        gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window);
        // Clears the whole window, as the image may cover only part of it. The window has to be
        // bound for drawing by now.
        Clear({}, GL_COLOR_BUFFER_BIT);
        // The target runs from its upper edge down, which turns the rows over: row 0 of the
        // texture lands at the top.
        gl.glBlitFramebuffer(0, 0, image.size.width, image.size.height, pixels(place.x), pixels(top),
                             pixels(place.x + place.width), pixels(top - place.height), GL_COLOR_BUFFER_BIT,
                             GL_LINEAR);
        gl.glDeleteFramebuffers(1, &source);
    });
}

Image ReadFrame() {
    if (!device->backBuffer)
        return {};
    // Brings the waiting draws into the picture before it is read.
    FlushDraws();
    Image image = device->backBuffer->Read(device->frame.DeviceSize(), device->frame.size);
    // Bound again so that drawing can go on in the same frame after the read.
    device->backBuffer->Bind();
    return image;
}

}  // namespace qz::gpu
