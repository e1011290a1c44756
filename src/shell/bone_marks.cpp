/*
 * Draws the bones as marks and selects the one nearest to the cursor. Both start from the same
 * list of projected joints, so a click is measured against the places where the marks are drawn.
 * MarksIn builds the list for a view of a 3D model and MarksOnLogicalScreen for a 2D model;
 * DrawMarks and SelectNearest then need no model. An entry's index in the list is its bone's
 * number. Drawing takes the view being drawn, selecting the active one.
 */
#include "shell/bone_marks.h"

#include "render/device_types.h"
#include "render/primitives.h"
#include "shell/context.h"
#include "shell/input_state.h"
#include "shell/view_camera.h"
#include "shell/views.h"

namespace qz {
namespace {

constexpr Rgba kMarkColor{180, 180, 0};
constexpr Rgba kRestLinkColor{125, 125, 0};
constexpr Rgba kPosedLinkColor{164, 164, 0};

struct BoneMark {
    Point position;
    int parent = 0;
};

// Reads a pose for each bone, so `poses` must have at least as many entries as `bones`.
std::vector<BoneMark> MarksOf(const auto& model, BonePlace place, const auto& toScreen) {
    std::vector<BoneMark> marks;
    marks.reserve(model.bones.size());
    for (int bone = 0; bone < CountOf(model.bones); ++bone)
        marks.push_back({toScreen(PlaceOfJoint(model.poses[bone], place)), ParentOf(model.bones, bone)});
    return marks;
}

std::vector<BoneMark> MarksIn(const View& view, const PolyModel& model, BonePlace place) {
    // With an empty list DrawMarks draws nothing and SelectNearest keeps the selection.
    if (!IsOrthographic(view.layout.projection))
        return {};
    return MarksOf(model, place, [&](Vec3 joint) { return OrthoToScreen(view, joint); });
}

// Adds the model's placement to each joint. The cursor must be in the same logical coordinates,
// which is why the 2D selection converts it first.
std::vector<BoneMark> MarksOnLogicalScreen(const BoneModel2D& model, BonePlace place) {
    return MarksOf(model, place,
                   [&](Vec3 joint) { return TruncateToPoint(model.placement.position + ToVec2(joint)); });
}

void DrawMarks(const std::vector<BoneMark>& marks, BonePlace place) {
    constexpr int kReach = 5;
    for (int bone = 0; bone < CountOf(marks); ++bone) {
        const Point at = marks[bone].position;
        const Rgba color = bone == Context().selectedBone ? kYellow : kMarkColor;
        DrawScreenLine(Shifted(at, {-kReach, -kReach}), Shifted(at, {kReach, kReach}), color);
        DrawScreenLine(Shifted(at, {kReach, -kReach}), Shifted(at, {-kReach, kReach}), color);
        // The test leaves out links to the root, bone 0, and also keeps a negative parent from
        // being used as an index.
        if (const int parent = marks[bone].parent; parent > 0)
            DrawScreenLine(at, marks[parent].position,
                           place == BonePlace::REST ? kRestLinkColor : kPosedLinkColor);
    }
}

void SelectNearest(const std::vector<BoneMark>& marks, Point cursor) {
    int nearest = Context().selectedBone;
    int64_t least = std::numeric_limits<int64_t>::max();
    for (int bone = 0; bone < CountOf(marks); ++bone) {
        // With `<=` a later bone wins a tie: distances 7, 4 and 4 select bone 2, so of marks on
        // one spot the highest number is taken.
        if (const int64_t distance = ManhattanDistance(marks[bone].position, cursor); distance <= least) {
            least = distance;
            nearest = bone;
        }
    }
    // The exchange stores the new bone before the refresh and returns the old one, so clicking the
    // selected bone again refreshes nothing.
    if (std::exchange(Context().selectedBone, nearest) != nearest)
        RefreshModePanels();
}

}  // namespace

void DrawBoneMarks(const PolyModel& model, BonePlace place) {
    DrawMarks(MarksIn(DrawnView(), model, place), place);
}

void DrawBoneMarks(const BoneModel2D& model, BonePlace place) {
    DrawMarks(MarksOnLogicalScreen(model, place), place);
}

void SelectBoneNearestCursor(const PolyModel& model, BonePlace place) {
    SelectNearest(MarksIn(ActiveView(), model, place), Mouse().cursor);
}

void SelectBoneNearestCursor(const BoneModel2D& model, BonePlace place) {
    SelectNearest(MarksOnLogicalScreen(model, place), ToLogicalScreen(Mouse().cursor));
}

}  // namespace qz
