#include "shell/view_drawing.h"

#include "platform/gpu/device.h"
#include "render/clip.h"
#include "render/frame_pass.h"
#include "render/logical_screen.h"
#include "shell/context.h"
#include "shell/input_state.h"
#include "shell/modes.h"
#include "shell/settings.h"
#include "shell/view_camera.h"
#include "shell/views.h"

namespace qz {
namespace {

ModelDisplay DisplayForMode() {
    const ModeState& mode = Mode();
    const bool restPose = EditsRestPose(mode.sub);
    return {.restPose3D = mode.main == MODE_PREVIEW || (restPose && EditsPolyModel(mode.sub)),
            .restPose2D = restPose && EditsBoneModel2D(mode.sub),
            .posedPlanarShadows = mode.main == MODE_MOVIE,
            // An object is a document of its sub-mode, which nothing else shows.
            .objects3D = mode.sub == SUBMODE_3D_OBJECT,
            .lighting = Options().light,
            .selectedBone = Context().selectedBone,
            .texturedWeights = Mouse().left,
            .invisibleSlot = mode.main == MODE_COLLISION ? std::optional(kGroundMeshSlot) : std::nullopt};
}

// Makes it the drawn view, for the mode's hooks.
FrameSetup BeginDrawing(int view, Size size, Rect logicalScreen) {
    Views().drawn = view;
    const MainMode mode = Mode().main;
    // A flat view of the movie maps the stage in its own way, and has no screen for the 2D content.
    const bool onScreen = ShowsLogicalScreen(DrawnView());
    FrameSetup setup{.viewSize = size,
                     .isMainView = view == kMainView,
                     .drawsWorld = DrawnView().layout.projection == PROJ_PERSPECTIVE,
                     .drawsContent2D = onScreen || !UsesLogicalScreen(mode),
                     .models = DisplayForMode(),
                     .showsMovie = mode == MODE_MOVIE && onScreen,
                     .movieImages = ImageHandles(),
                     .drawScene = CurrentMode().drawScene,
                     .drawOverlay = CurrentMode().drawOverlay};
    if (onScreen)
        setup.logicalScreen = logicalScreen;
    if (mode == MODE_MOVIE || mode == MODE_PROGRAM)
        setup.worldViewport = setup.logicalScreen;
    return setup;
}

}  // namespace

void DrawView(int view) {
    const FrameSetup setup = BeginDrawing(view, Views().views[view].clientSize, MainLogicalScreen());
    DrawnView().redraw = false;
    if (ui::DrawingWindow* window = WindowOfView(view))
        RenderAndPresentFrame(CurrentScene(), setup, window->DrawingSurface());
}

void RenderLogicalScreen() {
    RenderScene(CurrentScene(), BeginDrawing(kMainView, kLogicalScreen, kLogicalScreenAlone));
}

void ShowVideoClip() {
    const auto [width, height] = MainView().clientSize;
    gpu::PresentImage(MainWindow().DrawingSurface(), VideoClipPicture(), {0, 0, width, height});
    // They wait until the clip is over.
    RequestRedrawAll();
}

}  // namespace qz
