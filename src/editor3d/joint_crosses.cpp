/*
 * Projects 3D joints onto the screen, to draw crosses at them and to find the one nearest to the
 * cursor. Bones and object parts share this code: the public functions wrap their poses in a span
 * and pass it on. PlaceIn serves both uses, with the view being drawn for the crosses and the main
 * view for picking.
 */
#include "editor3d/joint_crosses.h"

#include "render/camera.h"
#include "render/device_types.h"
#include "render/primitives.h"
#include "shell/context.h"
#include "shell/input_state.h"
#include "shell/views.h"

namespace qz {
namespace {

struct Arm {
    Vec3 reach;
    Rgba color;
};
constexpr std::array<Arm, 3> kArms{{{{0.0f, 0.5f, 0.0f}, {255, 0, 0}},
                                    {{0.5f, 0.0f, 0.0f}, {0, 255, 0}},
                                    {{0.0f, 0.0f, 0.5f}, {0, 0, 255}}}};

void DrawJointCross(Vec3 joint, int highlight) {
    for (int arm = 0; arm < CountOf(kArms); ++arm) {
        const std::optional<Point> from = PlaceIn(DrawnView(), joint + kArms[arm].reach);
        const std::optional<Point> to = PlaceIn(DrawnView(), joint - kArms[arm].reach);
        // An arm with one end behind the eye is left out whole, not cut short.
        if (from && to)
            DrawScreenLine(*from, *to, arm == highlight ? kYellow : kArms[arm].color);
    }
}

void DrawJointCrosses(std::span<const JointPose> poses, BonePlace place, int current, int highlight) {
    const bool currentAlone = Mouse().left || Mouse().middle;
    for (int joint = 1; joint < CountOf(poses); ++joint) {
        // kNoHighlight is -1 and matches no arm, so the joints other than the current one keep
        // their plain colours.
        if (joint == current || !currentAlone)
            DrawJointCross(PlaceOfJoint(poses[joint], place), joint == current ? highlight : kNoHighlight);
    }
}

// The strict comparison lets the first of equals win: distances of 12, 7 and 7 for joints 1, 2 and
// 3 give joint 2. With no joint beyond the root, or none that can be placed, the result is empty.
std::optional<int> NearestJoint(std::span<const JointPose> poses) {
    std::optional<int> nearest;
    int64_t least = std::numeric_limits<int64_t>::max();
    for (int joint = 1; joint < CountOf(poses); ++joint) {
        const std::optional<Point> at = PlaceIn(MainView(), PlaceOfJoint(poses[joint], BonePlace::POSED));
        if (at && ManhattanDistance(*at, Mouse().cursor) < least) {
            least = ManhattanDistance(*at, Mouse().cursor);
            nearest = joint;
        }
    }
    return nearest;
}

}  // namespace

std::optional<Point> PlaceIn(const View& view, Vec3 point) {
    if (IsOrthographic(view.layout.projection))
        return OrthoToScreen(view, point);
    const Vec3 projected = Projector(GetCamera(), view.clientSize)(point);
    // Such a point still has an x and a y after the projection, but they mark no true place on the
    // screen.
    if (projected.z < 0.0f)
        return std::nullopt;
    return TruncateToPoint(ToVec2(projected));
}

// The span is as long as the bone table, so the poses need at least one entry for each bone.
void DrawBoneJointCrosses3D(const PolyModel& model, BonePlace place, int highlight) {
    DrawJointCrosses({model.poses.data(), model.bones.size()}, place, Context().selectedBone, highlight);
}

void DrawPartJointCrosses3D(const Object3D& object, int highlight) {
    DrawJointCrosses({object.poses.data(), object.parts.size()}, BonePlace::POSED, Context().currentPart,
                     highlight);
}

std::optional<int> JointNearestCursor(const PolyModel& model) {
    return NearestJoint({model.poses.data(), model.bones.size()});
}

std::optional<int> JointNearestCursor(const Object3D& object) {
    return NearestJoint({object.poses.data(), object.parts.size()});
}

}  // namespace qz
