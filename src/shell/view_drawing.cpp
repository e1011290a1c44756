#include "shell/view_drawing.h"

#include "render/frame_pass.h"
#include "render/logical_screen.h"
#include "shell/context.h"
#include "shell/input_state.h"
#include "shell/modes.h"
#include "shell/settings.h"
#include "shell/views.h"

namespace qz {
namespace {

ModelDisplay DisplayForMode() {
    const ModeState& mode = Mode();
    const bool restPose = EditsRestPose(mode.sub);
    return {.restPose3D = mode.main == MODE_PREVIEW || (restPose && EditsPolyModel(mode.sub)),
            .restPose2D = restPose && EditsBoneModel2D(mode.sub),
            .posedPlanarShadows = mode.main == MODE_MOVIE,
            .objects3D = !EditsPolyModel(mode.sub),
            .lighting = Options().light,
            .selectedBone = Context().selectedBone,
            .texturedWeights = Mouse().left,
            .invisibleSlot = mode.main == MODE_COLLISION ? std::optional(kGroundMeshSlot) : std::nullopt};
}

}  // namespace

void DrawView(int view) {
    Views().drawn = view;
    DrawnView().redraw = false;
    ui::DrawingWindow* window = WindowOfView(view);
    if (!window)
        return;

    const MainMode mode = Mode().main;
    FrameSetup setup{.viewSize = DrawnView().clientSize,
                     .isMainView = view == kMainView,
                     .drawsWorld = DrawnView().layout.projection == PROJ_PERSPECTIVE,
                     .models = DisplayForMode(),
                     .showsMovie = mode == MODE_MOVIE,
                     .movieImages = ImageHandles(),
                     .drawScene = CurrentMode().drawScene,
                     .drawOverlay = CurrentMode().drawOverlay};
    if (UsesLogicalScreen(mode))
        setup.logicalScreen = LogicalScreenRect(MainView().clientSize, ToVec2(MainView().pan));
    if (mode == MODE_MOVIE || mode == MODE_PROGRAM)
        setup.worldViewport = setup.logicalScreen;
    RenderAndPresentFrame(CurrentScene(), setup, window->DrawingSurface());
}

}  // namespace qz
