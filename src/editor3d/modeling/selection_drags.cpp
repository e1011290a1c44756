/*
 * Applies one mouse step of a move, turn or scale directly to the model's vertex positions. No
 * positions from the start of the drag are kept, so successive steps build on each other, and
 * turning and scaling compound. Flat views work on the two axes that the projection shows and
 * leave the third alone; the perspective view moves by the camera's orbit, a gizmo axis or the
 * face normals. The pivot is worked out from the press point at each step.
 */
#include "editor3d/modeling/selection_drags.h"

#include <cmath>
#include <numbers>

#include "shell/mesh_selection.h"

namespace qz {
namespace {

// The three move factors are multiplied by the view's zoom as well, so the same pixels move the
// selection further at a larger zoom value.
constexpr float kPerspectiveUnitsPerPixel = 0.013f;
constexpr float kGizmoUnitsPerPixel = 0.0125f;
constexpr float kNormalUnitsPerPixel = 0.01f;
// Ten pixels turn the selection by five degrees.
constexpr float kDegreesPerPixel = 0.5f;
constexpr float kScalePerPixelFlat = 0.0025f;
constexpr float kScalePerPixelPerspective = 0.001f;

bool IsFlat(const View& view) {
    return IsOrthographic(view.layout.projection);
}

// Visits each selected vertex once, however many faces share it, and lets the visitor change the
// position in place.
void ForEachSelectedVertex(PolyModel& model, const SelectionBuffers& selection, const auto& visit) {
    for (int vertex = 0; vertex < CountOf(model.positions); ++vertex) {
        if (selection.vertices[vertex])
            visit(model.positions[vertex]);
    }
}

// Works from the selected faces, not the vertex flags: a vertex shared by two selected faces in
// one plane moves twice the distance. The face normals are read as they stand and not recomputed
// here, so the direction holds steady from step to step.
void MoveAlongNormals(PolyModel& model, const SelectionBuffers& selection, float distance) {
    ForEachSelectedFace(model, selection, [&](const PolyFace& face) {
        for (const PolyFaceCorner& corner : face.Corners()) {
            if (IsIndexOf(corner.vertex, model.positions))
                model.positions[corner.vertex] += face.normal * distance;
        }
    });
}

// Screen y grows downwards, so it is negated before the orbit turns the motion into the world: a
// mouse step of (10, -5) pixels becomes (10, 5, 0), in the plane of the screen.
Vec3 PerspectiveMotion(const View& view, Orbit orbit, Point delta) {
    const Matrix4 facing = BuildWorldMatrix({}, {orbit.yaw, orbit.pitch, 0.0f});
    const Vec3 onScreen{static_cast<float>(delta.x), static_cast<float>(-delta.y), 0.0f};
    return TransformPoint(onScreen, facing) * (kPerspectiveUnitsPerPixel * view.zoom);
}

}  // namespace

void MoveSelection(PolyModel& model, const SelectionBuffers& selection, const View& view,
                   const MoveSettings& settings, DragStep step) {
    const Point delta = step.delta;
    // Tested before the kind of view, so moving along normals works in flat views too. The gizmo's
    // axis counts only in perspective, because the flat case comes first below.
    if (settings.axisMode == ModelingAxisMode::NORMALS) {
        // Right and up both push outwards: (10, -5) pixels count as 15, which is 0.15 units at
        // zoom 1.
        MoveAlongNormals(model, selection,
                         static_cast<float>(delta.x - delta.y) * view.zoom * kNormalUnitsPerPixel);
        return;
    }
    Vec3 motion;
    if (IsFlat(view)) {
        motion = OrthoMotion(view, delta);
    } else if (settings.axisMode == ModelingAxisMode::GIZMO_AXIS) {
        motion.*settings.gizmoAxis = static_cast<float>(delta.x - delta.y) * view.zoom * kGizmoUnitsPerPixel;
    } else {
        motion = PerspectiveMotion(view, settings.orbit, delta);
    }
    ForEachSelectedVertex(model, selection, [&](Vec3& position) { position += motion; });
}

void RotateSelection(PolyModel& model, const SelectionBuffers& selection, const View& view, DragStep step) {
    if (!IsFlat(view))
        return;
    const OrthoAxes axes = AxesOf(view.layout.projection);
    const Vec3 pivot = ScreenToOrtho(view, step.pressOrigin);
    const float radians = static_cast<float>(step.delta.y - step.delta.x) * kDegreesPerPixel *
                          std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    ForEachSelectedVertex(model, selection, [&](Vec3& position) {
        // Both offsets are read before either coordinate is written; otherwise the second line
        // would turn a point that had already half moved.
        const float right = position.*axes.right - pivot.*axes.right;
        const float up = position.*axes.up - pivot.*axes.up;
        position.*axes.right = pivot.*axes.right + right * cosine - up * sine;
        position.*axes.up = pivot.*axes.up + right * sine + up * cosine;
    });
}

void ScaleSelection(PolyModel& model, const SelectionBuffers& selection, const View& view, DragStep step) {
    const auto dx = static_cast<float>(step.delta.x);
    const auto dy = static_cast<float>(step.delta.y);
    if (!IsFlat(view)) {
        ForEachSelectedVertex(model, selection, [&](Vec3& position) {
            // The two directions multiply: 100 pixels right and 100 up give 1.1 times 1.1, or
            // 1.21. The pivot is the origin, so a selection away from it also shifts.
            position = position * (1.0f + dx * kScalePerPixelPerspective);
            position = position - position * (dy * kScalePerPixelPerspective);
        });
        return;
    }
    const OrthoAxes axes = AxesOf(view.layout.projection);
    const Vec3 pivot = ScreenToOrtho(view, step.pressOrigin);
    ForEachSelectedVertex(model, selection, [&](Vec3& position) {
        // Each axis grows with its distance from the pivot: with the pivot at 1, a point at 3 and
        // 40 pixels to the right, 40 * 2 * 0.0025 adds 0.2. A point level with the pivot stays
        // there. The second line subtracts because screen y grows downwards.
        position.*axes.right += dx * (position.*axes.right - pivot.*axes.right) * kScalePerPixelFlat;
        position.*axes.up -= dy * (position.*axes.up - pivot.*axes.up) * kScalePerPixelFlat;
    });
}

}  // namespace qz
