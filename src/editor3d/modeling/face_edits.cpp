// Edits that take faces away, turn them round, or take them apart.

#include <algorithm>

#include "editor3d/modeling/mesh_edit_support.h"
#include "resources/mesh_edits.h"
#include "shell/corner_edits.h"

namespace qz {
namespace {

// A corner at exactly 0 still counts as left, while a single corner beyond it keeps the whole
// face. A face without corners passes too.
bool LiesLeft(const PolyModel& model, const PolyFace& face) {
    return std::ranges::all_of(face.Corners(), [&](const PolyFaceCorner& corner) {
        return model.positions[corner.vertex].x <= 0.0f;
    });
}

}  // namespace

// Goes by position alone, whatever was selected, and clears the selection even when no face is
// removed.
MeshEditOutcome DeleteLeftHalf(PolyModel& model, SelectionBuffers& selection) {
    selection.faces.reset();
    selection.vertices.reset();
    bool changed = false;
    for (PolyFace& face : model.faces) {
        if (face.live && LiesLeft(model, face)) {
            // The face is marked and not erased, so the other faces keep their indices and the
            // loop can go on.
            face.live = false;
            changed = true;
        }
    }
    return changed ? Reshaped(model) : MeshEditOutcome{};
}

// Reverses the order of the corners, which turns the face round: vertices A B C D become D C B A.
// With an odd count the middle corner stays, so A B C becomes C B A.
MeshEditOutcome FlipSelectedFaces(PolyModel& model, const SelectionBuffers& selection) {
    if (!selection.faceSelectMode)
        return Refused();
    const std::vector<int> faces = SelectedLiveFaces(model, selection);
    for (const int index : faces) {
        PolyFace& face = model.faces[index];
        const int count = face.cornerCount;
        // The normal indices stay where they are: they belong to the corner's place, not its vertex.
        for (int corner = 0; corner < count / 2; ++corner) {
            PolyFaceCorner& first = face.corners[corner];
            PolyFaceCorner& last = face.corners[count - 1 - corner];
            std::swap(first.vertex, last.vertex);
            std::swap(first.color, last.color);
            std::swap(first.uv, last.uv);
        }
    }
    return faces.empty() ? MeshEditOutcome{} : Reshaped(model);
}

// Splits a face into faces of one corner each. The face keeps its first corner and the others move
// to new faces of the same group, so four corners add three faces.
MeshEditOutcome BreakSelectedFaces(PolyModel& model, const SelectionBuffers& selection) {
    if (!selection.faceSelectMode)
        return Refused();
    const std::vector<int> faces = SelectedLiveFaces(model, selection);
    int added = 0;
    // A face without corners would count as -1 and hide room that another face needs.
    for (const int index : faces)
        added += std::max(model.faces[index].cornerCount - 1, 0);
    if (!HasRoomFor(model, {.faces = added}))
        return Full();
    for (const int index : faces) {
        // A copy, because push_back can move the faces in memory and leave a reference dangling.
        const PolyFace face = model.faces[index];
        for (int corner = 1; corner < face.cornerCount; ++corner)
            model.faces.push_back({.cornerCount = 1, .corners = {face.corners[corner]}, .group = face.group});
        // Shortened only after the other corners have been handed on. The minimum keeps a face
        // without corners at zero.
        model.faces[index].cornerCount = std::min<uint8_t>(face.cornerCount, 1);
    }
    // Selected faces that had one corner or none are as they were, so that case counts as no
    // change.
    return added == 0 ? MeshEditOutcome{} : Reshaped(model);
}

MeshEditOutcome DeleteSelection(PolyModel& model, SelectionBuffers& selection) {
    return DeleteSelectedFacesOrCorners(model, selection) ? Reshaped(model) : MeshEditOutcome{};
}

// Corners are gathered in the order of the face table, not in the order they were selected, and
// those past kMaxCorners are left out.
MeshEditOutcome CreateFaceFromSelection(PolyModel& model, const SelectionBuffers& selection) {
    PolyFace created{.group = 0};
    for (const PolyFace& face : model.faces) {
        if (!face.live)
            continue;
        for (const PolyFaceCorner& corner : face.Corners()) {
            if (created.cornerCount < kMaxCorners && IsVertexSelected(selection, corner.vertex))
                created.corners[created.cornerCount++] = corner;
        }
    }
    // Two corners are enough, so the result can be a line and need not enclose an area.
    if (created.cornerCount < 2)
        return Refused(kSelectTwoVertices);
    // The gathered corners bring their vertex, normal, colour and UV indices along, so the face
    // table is the only one that grows.
    if (!HasRoomFor(model, {.faces = 1}))
        return Full();
    model.faces.push_back(created);
    return Reshaped(model);
}

}  // namespace qz
