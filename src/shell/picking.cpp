/*
 * Turns the cursor position into a selection of vertices or faces of the current polygon model.
 * PickAtCursor projects the model through the main view's camera, finds the nearest vertex or the
 * frontmost face, and changes the shared selection buffers. In face mode the last face hit is
 * remembered between picks and used again on a miss, until ForgetPickedFace clears it.
 */
#include "shell/picking.h"

#include "shell/input_state.h"
#include "shell/mesh_selection.h"
#include "shell/modes.h"
#include "shell/view_camera.h"
#include "shell/views.h"

namespace qz {
namespace {

// The starting value of both searches; a candidate must come below it to be found.
constexpr float kBeyondReach = 99999.0f;

struct PickState {
    int face = -1;  // Stands in while the cursor is over no face.
};

bool IsInSight(Vec3 projected) {
    return projected.z >= 0.0f;
}

// Only a triangle that runs clockwise, and so shows its front, has points on this side of all its edges.
bool IsPointInScreenTriangle(Vec3 p0, Vec3 p1, Vec3 p2, Vec2 point) {
    // With y growing downwards, corners (0,0), (10,0), (0,10) and the point (2,2) give 20, 60 and
    // 20, so it is inside. A point exactly on an edge gives 0 and is not.
    const auto isRightOf = [point](Vec3 from, Vec3 to) {
        return CrossVec3(to - from, ToVec3(point) - from).z > 0.0f;
    };
    return isRightOf(p0, p1) && isRightOf(p1, p2) && isRightOf(p2, p0);
}

void PickFace(const PolyModel& model, std::optional<int> found) {
    int& face = StateOf<PickState>().face;
    face = found.value_or(face);
    // The remembered index may be -1 or too large for this model. Without Control the selection
    // was just cleared, so the toggle selects; with it, a selected face is dropped.
    if (IsIndexOf(face, model.faces))
        SetFaceSelected(model, Selection(), face, !Selection().faces[face]);
    SelectVerticesOfFaces(model, Selection());
}

}  // namespace

std::optional<int> FindNearestVertex(const PolyModelContent& model, const Projector& project, Vec2 cursor) {
    std::optional<int> nearest;
    float least = kBeyondReach;
    for (int vertex = 0; vertex < CountOf(model.positions); ++vertex) {
        const Vec3 at = project(model.positions[vertex]);
        // The sum of both distances, not the straight line: 3 across and 4 down count as 7. On a
        // tie the lower index wins.
        const float distance = std::abs(at.x - cursor.x) + std::abs(at.y - cursor.y);
        if (distance < least && IsInSight(at)) {
            nearest = vertex;
            least = distance;
        }
    }
    return nearest;
}

std::optional<int> FindFaceAt(const PolyModelContent& model, const Projector& project, Vec2 cursor) {
    std::vector<Vec3> projected(model.positions.size());
    std::ranges::transform(model.positions, projected.begin(), project);

    std::optional<int> nearest;
    float least = kBeyondReach;
    for (int index = 0; index < CountOf(model.faces); ++index) {
        const PolyFace& face = model.faces[index];
        const auto at = [&](int corner) { return projected[face.corners[corner].vertex]; };
        // Splits the face into a fan from corner 0: four corners give 0-1-2 and 0-2-3.
        for (int last = 2; face.live && last < face.cornerCount; ++last) {
            if (!IsPointInScreenTriangle(at(0), at(last - 1), at(last), cursor))
                continue;
            // Depth is that of the triangle's nearest corner, not of the point under the cursor.
            // As it is the least z, the sight test covers all three corners.
            const Vec3 front =
                std::min({at(0), at(last - 1), at(last)}, [](Vec3 a, Vec3 b) { return a.z < b.z; });
            if (front.z < least && IsInSight(front)) {
                nearest = index;
                least = front.z;
            }
        }
    }
    return nearest;
}

void PickAtCursor() {
    const PolyModel* model = CurrentPolyModel();
    const bool picks = Mode().sub == SUBMODE_3D_MODELING || Mode().sub == SUBMODE_3D_TEXTURE;
    if (!model || !picks || Mouse().AnyButton() || Views().active != kMainView)
        return;

    SelectionBuffers& selection = Selection();
    // A copy to compare with at the end, so that a pick without effect causes no redraw.
    const SelectionBuffers before = selection;
    if (!IsKeyDown(ui::Key::CONTROL)) {
        selection.faces.reset();
        selection.vertices.reset();
    }
    const Projector project(OrbitCamera(MainView()), MainView().clientSize);
    const Vec2 cursor{static_cast<float>(Mouse().cursor.x), static_cast<float>(Mouse().cursor.y)};
    if (selection.faceSelectMode)
        PickFace(*model, FindFaceAt(*model, project, cursor));
    else if (const auto vertex = FindNearestVertex(*model, project, cursor))
        selection.vertices.set(*vertex);
    if (selection.faces != before.faces || selection.vertices != before.vertices)
        RequestRedrawAll();
}

void ForgetPickedFace() {
    StateOf<PickState>().face = -1;
}

void PickOnClick() {
    // A press that moved before its release is a drag and picks nothing. The release must already
    // be recorded, since PickAtCursor refuses while a button is down.
    if (Mouse().cursor == Mouse().pressOrigin)
        PickAtCursor();
}

}  // namespace qz
