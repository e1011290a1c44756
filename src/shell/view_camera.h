#pragma once

#include "platform/ui/input.h"
#include "render/camera.h"
#include "shell/module_state.h"
#include "shell/view_table.h"

namespace qz {

inline constexpr float kCameraDistancePerZoom = 15.0f;

struct ViewCameraState {
    // Degrees about the perspective view's pan point.
    float orbitYaw = -20.0f;
    float orbitPitch = 20.0f;
    float viewScale2D = 3.2f;
};

inline ViewCameraState& ViewCamera() {
    return StateOf<ViewCameraState>();
}

// Where the orbit puts the camera of a perspective view.
Camera OrbitCamera(const View& view, const ViewCameraState& orbit = ViewCamera());
// The main view's camera as an editor first shows it: its pan reset, and the orbit of start-up.
Camera FirstMainCamera();

// Where the logical screen lies in the main view.
Rect MainLogicalScreen();

// Whether a view of the current mode shows that screen: every view of the modes that have one, but for the
// movie's flat views, which look at the stage from the front, the top or the side.
bool ShowsLogicalScreen(const View& view);

// The point of the logical screen that is drawn at this position of the main view.
Point ToLogicalScreen(Point position);

// Takes every view's pan back to the origin, and the main view to where it shows a standing figure.
void ResetViewPans();

// For each mouse move: the middle button alone pans the active view, and the right one alone orbits.
void DragCamera();

// Moves the active view if it is orthographic, the key is an arrow and no drag is under way. A step is one
// model unit at a zoom of 1.
void PanViewByArrowKey(ui::Key key, int steps);

// For each idle pass: while Z is held, the left button zooms in and the right one out.
void ZoomByGesture(float frameTime);

// One notch of the wheel, in the modes where that zooms.
void ZoomActiveView(bool forward);

}  // namespace qz
