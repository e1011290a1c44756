/*
 * Makes one Renderer's state reachable through Rendering(), which may be called only while that
 * Renderer exists, because the pointer is cleared in the destructor.
 */
#include "render/renderer.h"

#include "render/frame_timer.h"
#include "render/render_state.h"

namespace qz {
namespace {

RenderState* current = nullptr;

}  // namespace

Renderer::Renderer() : state_(std::make_unique<RenderState>()) {
    current = state_.get();
    ResetFrameTimer();
}

Renderer::~Renderer() {
    current = nullptr;
}

RenderState& Rendering() {
    return *current;
}

}  // namespace qz
