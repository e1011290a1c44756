/*
 * Translates the last mouse move into a step for posing, according to the active view. An
 * orthographic view supplies the axes itself, while in perspective the gizmo axis or the ring near
 * the cursor decides. The results are increments, which the caller adds to or multiplies into a
 * key. The click test and the key commands for posing are here too.
 */
#include "editor3d/pose_drag.h"

#include "editor3d/joint_crosses.h"
#include "editor3d/rotation_rings.h"
#include "shell/guides.h"
#include "shell/input_state.h"
#include "shell/modes.h"
#include "shell/motion_dialogs.h"
#include "shell/playback.h"
#include "shell/view_camera.h"
#include "shell/views.h"

namespace qz {
namespace {

ViewProjection Projection() {
    return ActiveView().layout.projection;
}

// The pixels that the mouse went to the right and upwards.
float RightAndUp() {
    // Rows count downwards, hence the minus: 4 to the right and 3 up is a delta of (4, -3) and
    // gives 7.
    return static_cast<float>(Mouse().delta.x - Mouse().delta.y);
}

// The same, each along its axis of an orthographic view.
Vec3 PixelsInViewPlane() {
    const OrthoAxes axes = AxesOf(Projection());
    Vec3 pixels;
    pixels.*axes.right = static_cast<float>(Mouse().delta.x);
    pixels.*axes.up = static_cast<float>(-Mouse().delta.y);
    return pixels;
}

// On the Z axis it is left and up that count as positive: a delta of (-4, -3) gives 7.
Vec3 PixelsAlongGizmo() {
    Vec3 pixels;
    pixels.*GizmoAxis() =
        GizmoAxis() == &Vec3::z ? static_cast<float>(-Mouse().delta.x - Mouse().delta.y) : RightAndUp();
    return pixels;
}

// The table is indexed by the ring's number, so its order must match kRings in rotation_rings.cpp.
// With no ring near the cursor the axis is zero, the angles come out zero and the drag turns
// nothing.
Vec3 RotationAxis(Vec3 joint) {
    constexpr std::array<Vec3, 3> kAxisOfRing{{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
    switch (Projection()) {
    case PROJ_FRONT:
        return {0, 0, 1};
    case PROJ_TOP:
        return {0, 1, 0};
    case PROJ_SIDE:
        return {1, 0, 0};
    default:
        const int ring = RotationRing(joint);
        return ring == kNoHighlight ? Vec3{} : kAxisOfRing[ring];
    }
}

}  // namespace

// A drag of 20 pixels to the right moves by 20 * 0.05 = 1 unit.
Vec3 MoveDragDelta() {
    constexpr float kUnitsPerPixel = 0.05f;
    return (IsOrthographic(Projection()) ? PixelsInViewPlane() : PixelsAlongGizmo()) * kUnitsPerPixel;
}

// An orthographic view scales along its own two axes, and perspective scales by a multiple of
// kUnitScale: 10 pixels give a factor of 0.1.
Vec3 ScaleDragDelta() {
    constexpr float kScalePerPixel = 0.01f;
    return (IsOrthographic(Projection()) ? PixelsInViewPlane() : kUnitScale * RightAndUp()) * kScalePerPixel;
}

// A drag of 100 pixels to the right turns by 30 degrees about the axis.
Vec3 RotateDragAngles(Vec3 joint) {
    constexpr float kDegreesPerPixel = 0.3f;
    return RotationAxis(joint) * (RightAndUp() * kDegreesPerPixel);
}

Quaternion RotationOfAngles(Vec3 angles) {
    // The angles are passed with Y first, then X, then Z. A matrix that yields no quaternion falls
    // back to the default one.
    return MakeQuaternionFromMatrix(BuildWorldMatrix({}, {angles.y, angles.x, angles.z}))
        .value_or(Quaternion{});
}

bool IsPickingClick() {
    // The cursor has to be exactly where the button was pressed, so a release even one pixel away
    // selects nothing.
    return Projection() == PROJ_PERSPECTIVE && !Mode().editorPlaying && Mouse().cursor == Mouse().pressOrigin;
}

void HandlePosingKey(ui::Key key) {
    switch (key) {
    case ui::Key::A:
        return TogglePlayback();
    case ui::Key::T:
        return ChooseTransformTool(TransformTool::MOVE);
    case ui::Key::R:
        return ChooseTransformTool(TransformTool::ROTATE);
    case ui::Key::G:
        return ChooseTransformTool(TransformTool::SCALE);
    default:
        return PanViewByArrowKey(key, 1);
    }
}

}  // namespace qz
