/*
 * Deletes, paints and counts what is selected in a mesh. Faces are selected by their own index,
 * corners through their vertex, so one selected vertex stands for a corner in each live face that
 * uses it. Deleting takes no entry out of the face table but marks faces as not live, which keeps
 * the other faces' indices valid; the loops here skip such faces.
 */
#include "shell/corner_edits.h"

#include <algorithm>

#include "base/format.h"
#include "resources/modeling_3d.h"

namespace qz {
namespace {

// Also false for an index that no vertex can have.
bool IsSelected(const SelectionBuffers& selection, int vertex) {
    return vertex >= 0 && vertex < kMaxVertices && selection.vertices[vertex];
}

// Keeps the corners whose vertex is not selected, in their order. True when any went.
bool RemoveSelectedCorners(PolyFace& face, const SelectionBuffers& selection) {
    const std::span<PolyFaceCorner> corners = face.Corners();
    const auto kept = std::remove_if(corners.begin(), corners.end(), [&](const PolyFaceCorner& corner) {
        return IsSelected(selection, corner.vertex);
    });
    if (kept == corners.end())
        return false;
    // remove_if has moved the kept corners to the front, and the count cuts off the rest. A face
    // of 4 with one selected vertex keeps 3 corners; with all 4 selected it gets 0 and stops being
    // live.
    face.cornerCount = static_cast<uint8_t>(kept - corners.begin());
    face.live = face.cornerCount > 0;
    return true;
}

}  // namespace

bool DeleteSelectedFacesOrCorners(Mesh& mesh, SelectionBuffers& selection) {
    bool changed = false;
    for (int index = 0; index < CountOf(mesh.faces); ++index) {
        PolyFace& face = mesh.faces[index];
        if (!face.live)
            continue;
        // In face mode the selected vertices play no part in deleting; in the other mode the
        // selected faces play none.
        if (selection.faceSelectMode) {
            changed |= selection.faces[index];
            face.live = !selection.faces[index];
        } else {
            changed |= RemoveSelectedCorners(face, selection);
        }
    }
    selection.faces.reset();
    selection.vertices.reset();
    return changed;
}

int ColorEntryFor(Mesh& mesh, Color color) {
    // Searching from the end decides between duplicates: in a table of red, blue, red, red gives
    // entry 2.
    for (int entry = CountOf(mesh.colors) - 1; entry >= 0; --entry) {
        if (mesh.colors[entry] == color)
            return entry;
    }
    mesh.colors.push_back(color);
    return CountOf(mesh.colors) - 1;
}

bool PaintSelectedCorners(Mesh& mesh, const SelectionBuffers& selection, Color color) {
    // ColorEntryFor appends without checking for room, so the check is made here. A colour already
    // in the table needs no room, and can be painted even when the table is full.
    const bool known = std::ranges::find(mesh.colors, color) != mesh.colors.end();
    if (!known && !HasRoomFor(mesh, {.colors = 1}))
        return false;
    // Corners store the entry in 16 bits, so it has to stay below 65536.
    const auto entry = static_cast<uint16_t>(ColorEntryFor(mesh, color));
    for (int index = 0; index < CountOf(mesh.faces); ++index) {
        PolyFace& face = mesh.faces[index];
        // In face mode a corner needs both its face and its vertex selected; a selected face with
        // no selected vertex keeps its colours.
        if (!face.live || (selection.faceSelectMode && !selection.faces[index]))
            continue;
        for (PolyFaceCorner& corner : face.Corners()) {
            if (IsSelected(selection, corner.vertex))
                corner.color = entry;
        }
    }
    return true;
}

// Gathers both pairs of counts in one pass and lets the mode pick one. Corners are counted face by
// face, so a selected vertex that three live triangles share counts as 3 of 9.
std::string SelectionCountText(const Mesh& mesh, const SelectionBuffers& selection) {
    int faces = 0;
    int selectedFaces = 0;
    int corners = 0;
    int selectedCorners = 0;
    for (int index = 0; index < CountOf(mesh.faces); ++index) {
        const PolyFace& face = mesh.faces[index];
        if (!face.live)
            continue;
        ++faces;
        selectedFaces += index < kMaxPolygons && selection.faces[index];
        corners += face.cornerCount;
        for (const PolyFaceCorner& corner : face.Corners())
            selectedCorners += IsSelected(selection, corner.vertex);
    }
    return selection.faceSelectMode ? Format(kSelectedFacesText, selectedFaces, faces)
                                    : Format(kSelectedCornersText, selectedCorners, corners);
}

}  // namespace qz
