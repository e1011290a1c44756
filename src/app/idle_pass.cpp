/*
 * Does one turn of the work between input events. RunIdlePass advances the fade, lets the current
 * mode update the scene, places the camera and the light, and then produces one picture: a
 * recorded frame, a video clip or a view, in that order of precedence. Its result tells the loop
 * whether to go on or to wait for input.
 */
#include "app/idle_pass.h"

#include "app/window_title.h"
#include "render/clip.h"
#include "render/fade.h"
#include "render/frame_timer.h"
#include "render/lighting.h"
#include "shell/context.h"
#include "shell/input_state.h"
#include "shell/modes.h"
#include "shell/playback.h"
#include "shell/recording.h"
#include "shell/settings.h"
#include "shell/tool_dialog.h"
#include "shell/view_camera.h"
#include "shell/view_drawing.h"
#include "shell/views.h"

namespace qz {
namespace {

// While views keep waiting, the count goes 1, 2, 3, and the fourth pass repaints the panels and
// starts again from 0.
constexpr int kPassesPerRepaint = 4;

struct IdleState {
    int passesSinceRepaint = 0;
};

// The collision and movie modes move the camera themselves, and a script moves the light too.
void PlaceCameraAndLight(MainMode mode) {
    if (mode == MODE_COLLISION || mode == MODE_MOVIE) {
        SetLightPosition({-500.0f, 500.0f, -500.0f});
    } else if (mode != MODE_PROGRAM) {
        const Camera camera = OrbitCamera(MainView());
        SetCameraEye(camera.eye);
        SetCameraTarget(camera.target);
        SetLightPosition(camera.eye);
    }
    // Comes after the branches because it overrides the light position that any of them has set.
    if (ToonAtStartup())
        SetLightPosition({-125.0f, 125.0f, -500.0f});
    SetLightDiffuse({1.0f, 1.0f, 1.0f});
    SetLightAmbient({0.25f, 0.25f, 0.25f});
    SetShadowColor({}, 0.12f);
}

void UpdateFrame(float frameTime) {
    // Read once, so the camera and the light follow the mode in which the frame began, even if a
    // hook switches modes.
    const MainMode mode = Mode().main;
    UpdateActiveView();
    SetClearColor(mode == MODE_EFFECT || mode == MODE_PROGRAM ? Rgba{0, 0, 0} : Rgba{128, 128, 128});
    TickPlayback(frameTime);
    UpdateWindowTitle();
    CurrentMode().frame();
    ZoomByGesture(frameTime);
    PoseScene(CurrentScene());
    PlaceCameraAndLight(mode);
}

}  // namespace

bool RunIdlePass() {
    AdvanceFade();
    UpdateFrame(TakeFrameTime());

    const std::optional<int> chosen = ChooseViewToDraw(Views());
    // The dialogs' pictures can lag a little while views wait, but not once the loop is about to sleep.
    if (int& passes = StateOf<IdleState>().passesSinceRepaint; ++passes == kPassesPerRepaint || !chosen) {
        passes = 0;
        RepaintDirtyPanels();
    }
    // The chosen view then only shows that drawing is due; the active view is drawn in its place.
    const bool activeOnly = Mode().editorPlaying && (Options().updateEditedViewOnly || Mouse().right);
    if (IsRecordingAvi())
        RecordAviFrame();
    else if (IsVideoClipPlaying())
        ShowVideoClip();
    else if (chosen)
        DrawView(activeOnly ? Views().active : *chosen);
    else
        return false;
    return true;
}

}  // namespace qz
