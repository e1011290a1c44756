/*
 * Renders a frame in a fixed order, in which later content covers earlier: world, scene hook, 2D
 * content, movie images, overlay hook, text, frame of the logical screen, and fade. BeginPass
 * starts from a fresh pass record, and ApplyViewport then sends its environment to the device,
 * once for the world's area and once for the whole view.
 */
#include "render/frame_pass.h"

#include "platform/gpu/device.h"
#include "render/content_2d.h"
#include "render/model_passes.h"
#include "render/primitives.h"
#include "render/render_state.h"
#include "render/shadows.h"

namespace qz {
namespace {

void ApplyDefaultRenderStates() {
    Rendering().pass.pen = {.lit = true};
    gpu::SetWorld(gpu::kIdentity);
}

// A hook neither inherits the settings of what was drawn before it, nor hands its own on.
void RunHook(const std::function<void()>& hook) {
    // Done even without a hook, so that what follows starts from the defaults too.
    ApplyDefaultRenderStates();
    if (hook)
        hook();
    ApplyDefaultRenderStates();
}

void BeginPass(const FrameSetup& setup, float pixelRatio) {
    RenderState& state = Rendering();
    const Rect screen = setup.logicalScreen.value_or(Rect{});
    // Replaces the whole record, so the lighting has to be described after it. The device gets
    // that environment only with the ApplyViewport that follows BeginPass.
    state.pass = {.screenOrigin = {screen.x, screen.y}, .pixelRatio = pixelRatio};
    DescribeLighting(state.light, state.pass.environment);
    gpu::BeginFrame(setup.viewSize, pixelRatio, state.light.clearColor);
}

void DrawWorld(Scene& scene, const ModelDisplay& display) {
    if (display.objects3D)
        DrawObject3Ds(scene.objects3D, display);
    DrawPlanarShadows(scene.polyModels, display.posedPlanarShadows);
    DrawScenePolyModels(scene.polyModels, display);
    DrawStencilShadows(scene.polyModels, !display.restPose3D);
    DrawPolyModelOutlines(scene.polyModels, display);
}

void DrawText(const Scene& scene, const FrameSetup& setup) {
    if (!setup.isMainView) {
        // Leaves before the movie's messages are queued, so a secondary view adds none.
        DiscardScreenText();
        return;
    }
    // A loaded playback shows its messages outside the movie mode as well, unlike the images,
    // which need showsMovie. They are queued first so that they appear in this frame.
    if (setup.showsMovie || scene.moviePlayback.loaded)
        QueueMovieMessages(scene.movie, scene.moviePlayback.frame);
    DrawScreenText();
}

}  // namespace

void RenderScene(Scene& scene, const FrameSetup& setup, float pixelRatio) {
    const Rect wholeView{0, 0, setup.viewSize.width, setup.viewSize.height};
    BeginPass(setup, pixelRatio);

    ApplyViewport(setup.worldViewport.value_or(wholeView));
    if (setup.drawsWorld)
        DrawWorld(scene, setup.models);
    RunHook(setup.drawScene);

    // The world may have been confined to a part of the view, but all that follows is placed in
    // the whole of it.
    ApplyViewport(wholeView);
    if (setup.drawsContent2D) {
        DrawBoneModels2D(scene.boneModels2D, setup.models);
        DrawObjects2D(scene.objects2D);
    }
    if (setup.showsMovie)
        DrawMovieImages(scene.movie, scene.moviePlayback.frame, setup.movieImages);
    RunHook(setup.drawOverlay);

    DrawText(scene, setup);
    if (setup.logicalScreen)
        DrawScreenRect({-1, -1}, {kLogicalScreen.width, kLogicalScreen.height}, kWhite);
    // Last, so that the text and the white frame darken as well.
    DrawFade();
}

void RenderAndPresentFrame(Scene& scene, const FrameSetup& setup, Surface& surface) {
    RenderScene(scene, setup, gpu::PixelRatio(surface));
    gpu::Present(surface);
}

}  // namespace qz
