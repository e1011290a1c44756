/*
 * Draws the reference lines of the views: a floor grid in the main view, a grid or a cross in the
 * flat ones, and the three coloured arms of the gizmo. The three drawing functions first check the
 * options, the mode or the view being drawn, and may draw nothing. DrawAxisGizmo also keeps the
 * projected arms in a shared GizmoState, with the one whose end is nearest to the cursor.
 * GizmoAxis reads that choice, so its answer is as old as the last placement.
 */
#include "shell/guides.h"

#include "render/camera.h"
#include "render/logical_screen.h"
#include "render/primitives.h"
#include "shell/context.h"
#include "shell/input_state.h"
#include "shell/modes.h"
#include "shell/settings.h"
#include "shell/views.h"

namespace qz {
namespace {

constexpr Rgba kGridColor{112, 112, 112};
constexpr Rgba kAxisColor{80, 80, 80};
constexpr Rgba kCrossColor{0, 0, 0, 64};

struct GizmoArm {
    float Vec3::*axis;
    float direction;
    Rgba color;
};
// The z arm points towards negative z. GizmoAxis hands out the member alone, so its callers don't
// get this sign.
constexpr std::array<GizmoArm, 3> kGizmoArms{
    {{&Vec3::x, 1.0f, {255, 0, 0}}, {&Vec3::y, 1.0f, {0, 255, 0}}, {&Vec3::z, -1.0f, {0, 0, 255}}}};

// Kept from one drawing to the next, so that the arms can stand still during a drag. `nearest`
// indexes both `ends` and kGizmoArms, which share one order.
struct GizmoState {
    Point center;
    std::array<Point, kGizmoArms.size()> ends;
    size_t nearest = 0;
};

Point OnScreen(Vec3 point) {
    const Vec3 projected = ProjectToScreen(point);
    return {TruncateToInt(projected.x), TruncateToInt(projected.y)};
}

void PlaceGizmo(GizmoState& gizmo, const View& view) {
    // The arms grow with the view's zoom: at a zoom of 2 each ends 7 units from the pan point.
    constexpr float kLengthPerZoom = 3.5f;
    gizmo.center = OnScreen(view.pan);
    for (size_t arm = 0; arm < kGizmoArms.size(); ++arm) {
        Vec3 end = view.pan;
        end.*kGizmoArms[arm].axis += kGizmoArms[arm].direction * kLengthPerZoom * view.zoom;
        gizmo.ends[arm] = OnScreen(end);
    }
    const auto distance = [cursor = Mouse().cursor](Point end) { return ManhattanDistance(end, cursor); };
    // On a tie the first arm wins, so x goes before y and y before z.
    gizmo.nearest = std::ranges::min_element(gizmo.ends, {}, distance) - gizmo.ends.begin();
}

void DrawCross(Point through, Size area, Rgba color) {
    DrawScreenLine({0, through.y}, {area.width, through.y}, color);
    DrawScreenLine({through.x, 0}, {through.x, area.height}, color);
}

void DrawUnitGrid(const View& view) {
    constexpr int kReach = 39;
    // Each cross gives one horizontal and one vertical line, so a single loop fills the grid in
    // both directions. The middle is left to the axis colour, drawn last so that it lies over the
    // other lines.
    for (int line = -kReach; line <= kReach; ++line) {
        if (line != 0)
            DrawCross(OrthoToScreen(view, kUnitScale * static_cast<float>(line)), view.clientSize,
                      kGridColor);
    }
    DrawCross(OrthoToScreen(view, {}), view.clientSize, kAxisColor);
}

}  // namespace

void DrawFloorGrid() {
    constexpr int kReach = 20;
    if (!Options().grid || Views().drawn != kMainView)
        return;
    for (int line = -kReach; line <= kReach; ++line) {
        const auto at = static_cast<float>(line);
        if (line != 0) {
            DrawLine3D({at, 0, kReach}, {at, 0, -kReach}, kGridColor);
            DrawLine3D({-kReach, 0, at}, {kReach, 0, at}, kGridColor);
        }
    }
    DrawLine3D({-kReach, 0, 0}, {kReach, 0, 0}, kAxisColor);
    DrawLine3D({0, 0, kReach}, {0, 0, -kReach}, kAxisColor);
}

void DrawOrthoGrid() {
    if (!Options().grid)
        return;
    const Scene& scene = CurrentScene();
    if (Mode().main == MODE_3D_MODEL && IsOrthographic(DrawnView().layout.projection)) {
        DrawUnitGrid(DrawnView());
    } else if (Mode().main == MODE_2D_MODEL && scene.boneModels2D[0]) {
        const Vec2 origin = scene.boneModels2D[0]->placement.position;
        DrawCross({TruncateToInt(origin.x), TruncateToInt(origin.y)}, kLogicalScreen, kCrossColor);
    } else if (Mode().main == MODE_MOVIE && scene.moviePlayback.state != MOVIE_PLAYING) {
        DrawCross({kLogicalScreen.width / 2, kLogicalScreen.height / 2}, kLogicalScreen, kCrossColor);
    }
}

void DrawAxisGizmo(bool active) {
    constexpr uint8_t kDimmed = 64;
    if (Mode().editorPlaying || DrawnView().layout.projection != PROJ_PERSPECTIVE)
        return;
    GizmoState& gizmo = StateOf<GizmoState>();
    // It stays where it was when a drag began, unless it has never been anywhere.
    if (!Mouse().left || gizmo.center == Point{})
        PlaceGizmo(gizmo, DrawnView());

    for (size_t arm = 0; arm < kGizmoArms.size(); ++arm) {
        ScreenVertex from{gizmo.center, kGizmoArms[arm].color};
        ScreenVertex to{gizmo.ends[arm], kGizmoArms[arm].color};
        // The centre end is fully transparent. While a move is active, the far ends of the other
        // two arms drop to an alpha of 64.
        from.color.a = 0;
        if (active && arm != gizmo.nearest)
            to.color.a = kDimmed;
        DrawScreenLineUV(from, to);
    }
}

// Until the gizmo is first placed this is the x axis, since `nearest` starts at 0.
float Vec3::*GizmoAxis() {
    return kGizmoArms[StateOf<GizmoState>().nearest].axis;
}

}  // namespace qz
