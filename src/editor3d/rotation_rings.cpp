/*
 * Draws the rotation rings and finds the one near the cursor, both from the same points, so that
 * what is highlighted is what a drag will turn. RingPointInWorld produces the points, and kRings
 * says in which plane each ring lies. The ring's index is the number handed to the callers, who
 * derive the turning axis from it. LowestRingRowAtFloorCentre projects the same points to find how
 * far down the rings reach.
 */
#include "editor3d/rotation_rings.h"

#include "editor3d/joint_crosses.h"
#include "render/camera.h"
#include "render/primitives.h"
#include "shell/animated_document.h"
#include "shell/editor_tools.h"
#include "shell/input_state.h"
#include "shell/view_camera.h"
#include "shell/views.h"

namespace qz {
namespace {

constexpr int kRingSteps = 16;

// The two member pointers name the axes that span the ring's plane, and the ring turns about the
// third. Ring 0 spans X and Z and so turns about Y.
struct Ring {
    float Vec3::*first;
    float Vec3::*second;
    Rgba color;
};
constexpr std::array<Ring, 3> kRings{{{&Vec3::x, &Vec3::z, {255, 0, 0}},
                                      {&Vec3::y, &Vec3::z, {0, 255, 0}},
                                      {&Vec3::x, &Vec3::y, {0, 0, 255}}}};

// Both offsets combine sine and cosine, so the radius is 1.5 times the root of 2, about 2.12. Step
// 0 lies at (+1.5, +1.5) from the joint and step 4, at -90 degrees, at (-1.5, +1.5). Step 16 falls
// on step 0 again, which closes the ring.
Vec3 RingPointInWorld(Vec3 joint, const Ring& ring, int step) {
    constexpr float kSize = 1.5f;
    const float angle = DegreesToRadians(-360.0f * static_cast<float>(step) / kRingSteps);
    joint.*ring.first += kSize * (std::cos(angle) + std::sin(angle));
    joint.*ring.second += kSize * (std::cos(angle) - std::sin(angle));
    return joint;
}

std::optional<Point> RingPoint(const View& view, Vec3 joint, const Ring& ring, int step) {
    return PlaceIn(view, RingPointInWorld(joint, ring, step));
}

}  // namespace

int RotationRing(Vec3 joint) {
    constexpr int kReach = 50;
    if (SelectedNode() == 0 || Tools().transform != TransformTool::ROTATE || Mouse().middle || Mouse().right)
        return kNoHighlight;
    // Turning a joint does not move it, so a drag keeps the ring that it began on.
    const Point cursor = Mouse().left ? Mouse().pressOrigin : Mouse().cursor;
    int nearest = kNoHighlight;
    // With the strict comparison below, a point 50 pixels away still counts and one at 51 does
    // not. Of equally near points the first tested wins.
    int64_t least = kReach + 1;
    for (int step = 1; step <= kRingSteps; ++step) {
        for (int ring = 0; ring < CountOf(kRings); ++ring) {
            // Distances are measured to the 16 points and not to the lines between them, and in
            // the main view whichever view is being drawn.
            const std::optional<Point> point = RingPoint(MainView(), joint, kRings[ring], step);
            if (point && ManhattanDistance(*point, cursor) < least) {
                least = ManhattanDistance(*point, cursor);
                nearest = ring;
            }
        }
    }
    return nearest;
}

int DrawRotationRings(Vec3 joint) {
    constexpr uint8_t kDimmed = 32;
    const int highlight = RotationRing(joint);
    for (int ring = 0; ring < CountOf(kRings); ++ring) {
        Rgba color = ring == highlight ? kYellow : kRings[ring].color;
        // While the left button is down, the rings that are not in use fade.
        if (ring != highlight && Mouse().left)
            color.a = kDimmed;
        for (int step = 1; step <= kRingSteps; ++step) {
            const std::optional<Point> from = RingPoint(DrawnView(), joint, kRings[ring], step);
            const std::optional<Point> to = RingPoint(DrawnView(), joint, kRings[ring], step - 1);
            // A segment is left out when either end has no place in the view.
            if (from && to)
                DrawScreenLine(*from, *to, color);
        }
    }
    return highlight;
}

int LowestRingRowAtFloorCentre() {
    const Projector project(FirstMainCamera(), MainView().clientSize);
    // Rows count downwards, so the lowest point has the greatest y. Starting from 0 keeps the
    // result from being negative.
    float lowest = 0.0f;
    for (const Ring& ring : kRings) {
        for (int step = 0; step < kRingSteps; ++step)
            lowest = std::max(lowest, project(RingPointInWorld({}, ring, step)).y);
    }
    return TruncateToInt(lowest);
}

}  // namespace qz
