/*
 * Turns mouse drags, arrow keys, the Z gesture and wheel notches into changes of a view's pan and
 * zoom, and works out where the orbit puts the camera. Pan and zoom belong to each view, while the
 * orbit angles and the 2D scale are shared through ViewCamera. A perspective view's zoom is a
 * camera distance, so a larger value shows less detail there and more in an orthographic view.
 */
#include "shell/view_camera.h"

#include "platform/ui/application.h"
#include "render/logical_screen.h"
#include "shell/input_state.h"
#include "shell/modes.h"
#include "shell/views.h"

namespace qz {
namespace {

// Where the main view shows a standing figure.
constexpr Vec3 kFigurePan{0.0f, 8.0f, 0.0f};
constexpr float kFigureZoom = 3.2f;

bool IsPerspective(const View& view) {
    return view.layout.projection == PROJ_PERSPECTIVE;
}

// As far as keeps the logical screen on the desktop.
void PanLogicalScreen(View& view, Vec2 motion) {
    const Size desktop = ui::DesktopSize();
    // Not std::clamp, which needs ordered bounds: on a desktop 640 wide they are 1 and -2, and
    // this order of calls then gives -2.
    const auto limit = [](float value, int least, int most) {
        return std::min<float>(std::max<float>(value, least), most);
    };
    view.pan.x = limit(view.pan.x + motion.x, 321 - desktop.width / 2, desktop.width / 2 - 322);
    view.pan.y = limit(view.pan.y + motion.y, 241 - desktop.height / 2, desktop.height / 2 - 318);
}

void PanPerspective(View& view, Vec2 motion) {
    constexpr float kUnitsPerPixel = 0.013f;
    // The same orbit angles as in OrbitCamera turn the screen motion into the view's own
    // directions. The step grows with the zoom as the camera's distance does: 10 pixels at zoom
    // 3.2 move the pan by 0.416 units.
    const Matrix4 facing = BuildWorldMatrix({}, {ViewCamera().orbitYaw, ViewCamera().orbitPitch, 0.0f});
    view.pan += TransformPoint({-motion.x, motion.y, 0.0f}, facing) * (view.zoom * kUnitsPerPixel);
}

// The picture follows the motion.
void PanOrthographic(View& view, Point motion) {
    SetOrthoCenter(view, OrthoCenter(view) - OrthoMotion(view, motion));
}

// A drag of 100 pixels turns by 20 degrees. The yaw may grow without limit, while the pitch stops
// short of straight up or down, so the camera cannot tip over the top.
void Orbit(Vec2 motion) {
    constexpr float kDegreesPerPixel = 0.2f;
    constexpr float kSteepest = 89.9f;
    ViewCameraState& camera = ViewCamera();
    camera.orbitYaw += motion.x * kDegreesPerPixel;
    camera.orbitPitch = std::clamp(camera.orbitPitch + motion.y * kDegreesPerPixel, -kSteepest, kSteepest);
}

}  // namespace

Camera OrbitCamera(const View& view, const ViewCameraState& orbit) {
    const Matrix4 turn = BuildWorldMatrix(view.pan, {orbit.orbitYaw, orbit.orbitPitch, 0.0f});
    // The camera starts behind the pan point and is turned about it; a zoom of 3.2 puts it 48
    // units away.
    return {.eye = TransformPoint({0.0f, 0.0f, -kCameraDistancePerZoom * view.zoom}, turn),
            .target = view.pan};
}

Camera FirstMainCamera() {
    // The empty braces stand for the start-up angles. Leaving the argument out would take the live
    // orbit instead.
    return OrbitCamera({.pan = kFigurePan, .zoom = kFigureZoom}, {});
}

Rect MainLogicalScreen() {
    return LogicalScreenRect(MainView().clientSize, ToVec2(MainView().pan));
}

bool ShowsLogicalScreen(const View& view) {
    const MainMode mode = Mode().main;
    return UsesLogicalScreen(mode) && !(mode == MODE_MOVIE && IsOrthographic(view.layout.projection));
}

Point ToLogicalScreen(Point position) {
    const Rect screen = MainLogicalScreen();
    return {position.x - screen.x, position.y - screen.y};
}

void ResetViewPans() {
    // Clears the main view too, so its own pan has to be set afterwards.
    for (View& view : Views().views)
        view.pan = {};
    MainView().pan = kFigurePan;
    MainView().zoom = kFigureZoom;
}

void DragCamera() {
    const MouseState& mouse = Mouse();
    // The comparison covers both neither and both of the two buttons, leaving exactly one of them
    // down below.
    if (mouse.left || mouse.middle == mouse.right)
        return;
    View& view = ActiveView();
    const Vec2 motion{static_cast<float>(mouse.delta.x), static_cast<float>(mouse.delta.y)};
    if (mouse.right) {
        if (IsPerspective(view))
            Orbit(motion);
    } else if (ShowsLogicalScreen(view)) {
        // Tested before the projection, so a perspective view that shows the logical screen moves
        // that screen and not its camera.
        PanLogicalScreen(view, motion);
    } else if (IsPerspective(view)) {
        PanPerspective(view, motion);
    } else {
        PanOrthographic(view, mouse.delta);
    }
}

void PanViewByArrowKey(ui::Key key, int steps) {
    using enum ui::Key;
    const int pixels = steps * TruncateToInt(kOrthoPixelsPerZoom);
    // Each comparison counts as 0 or 1, so LEFT and UP give positive motion, RIGHT and DOWN
    // negative. Other keys give none and are turned away below.
    const Point motion{pixels * ((key == LEFT) - (key == RIGHT)), pixels * ((key == UP) - (key == DOWN))};
    if (motion == Point{} || Mouse().left || Mouse().right || IsPerspective(ActiveView()))
        return;
    PanOrthographic(ActiveView(), motion);
    RequestRedrawAll();
}

void ZoomByGesture(float frameTime) {
    constexpr float kSharePerFrame = 0.01667f;
    // A slow pass must not take the zoom through zero.
    constexpr float kLargestShare = 0.5f;
    const MouseState& mouse = Mouse();
    if (!IsKeyDown(ui::Key::Z) || mouse.left == mouse.right)
        return;

    View& view = ActiveView();
    // Positive for the left button and negative for the right. It is added to an orthographic zoom
    // but subtracted from a perspective one, where a smaller distance is closer.
    const float closer =
        std::min(frameTime * kSharePerFrame, kLargestShare) * (mouse.left ? view.zoom : -view.zoom);
    if (!IsPerspective(view))
        SetZoom(view, view.zoom + closer);
    else if (Mode().main == MODE_PREVIEW || Mode().main == MODE_3D_MODEL)
        SetZoom(view, view.zoom - closer);
    else
        ViewCamera().viewScale2D -= closer;
    RequestRedrawAll();
}

void ZoomActiveView(bool forward) {
    View& view = ActiveView();
    // Forward multiplies a perspective distance by 1.5 and an orthographic zoom by 0.66, so both
    // views show things smaller. The factors are not exact inverses: a notch each way asks for
    // 0.99 of the zoom.
    SetZoom(view, view.zoom * (forward == IsPerspective(view) ? 1.5f : 0.66f));
    RequestRedrawAll();
}

}  // namespace qz
