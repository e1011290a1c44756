#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/gpu/device.h"

namespace qz {

struct RenderState;

// The device and all that this room keeps; a new one starts from the defaults. There is one at most, and it
// needs a ui::Application. Everything else in this room but the frame timer needs one that has started.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // Why it could not start, for the user; nothing when it did.
    const std::optional<std::string>& Failure() const { return device_.Failure(); }

private:
    gpu::Device device_;
    std::unique_ptr<RenderState> state_;
};

// Both are on at the start.
using gpu::SetAntialias;
using gpu::SetVsync;

}  // namespace qz
