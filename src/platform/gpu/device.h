#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/image.h"
#include "platform/surface.h"

// The one device, which draws every view into one back buffer. Sizes are in logical pixels throughout.
namespace qz::gpu {

// There is one at most, and it needs a ui::Application. Everything else in this folder needs one that has
// started, and every Texture and Buffer must go before it does. It starts anti-aliased, with vertical sync.
class Device {
public:
    struct Parts;

    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    // Why it could not start, for the user; nothing when it did.
    const std::optional<std::string>& Failure() const { return failure_; }

private:
    std::unique_ptr<Parts> parts_;
    std::optional<std::string> failure_;
};

// Both take effect with the next frame.
void SetAntialias(bool on);
void SetVsync(bool on);

// How many of the display's pixels lie along one logical pixel.
float PixelRatio(const Surface& surface);

// Clears colour, depth and stencil. The frame lasts until the next one begins.
void BeginFrame(Size size, float pixelRatio, Rgba clearColor);

// Shows the frame. With vertical sync on, waits as long as it takes to keep to 60 presents a second.
void Present(Surface& surface);

// Shows a picture in place of a frame: stretched over that part of the surface, with black around it.
void PresentImage(Surface& surface, const Image& image, Rect place);

// Opaque; empty before the first frame.
Image ReadFrame();

// The objects that the device holds now, so that one left behind shows.
struct LiveObjects {
    int textures = 0;
    int vertexArrays = 0;  // Each with its vertex and index buffers.
    int framebuffers = 0;

    bool operator==(const LiveObjects&) const = default;
};

LiveObjects CountLiveObjects();

}  // namespace qz::gpu
