/*
 * Keeps the selected faces and the selected vertices in step, in buffers that the caller passes
 * in.
 */
#include "shell/mesh_selection.h"

#include <algorithm>

namespace qz {

void SetFaceSelected(const Mesh& mesh, SelectionBuffers& selection, int face, bool selected) {
    if (!mesh.faces[face].live)
        return;
    selection.faces[face] = selected;
    // Letting a face go also lets go vertices that a selected neighbour shares;
    // SelectVerticesOfFaces puts those back.
    for (const PolyFaceCorner& corner : mesh.faces[face].Corners())
        selection.vertices[corner.vertex] = selected;
}

void SelectVerticesOfFaces(const Mesh& mesh, SelectionBuffers& selection) {
    for (int face = 0; selection.faceSelectMode && face < CountOf(mesh.faces); ++face) {
        if (selection.faces[face])
            SetFaceSelected(mesh, selection, face, true);
    }
}

void SelectFacesOfGroup(const Mesh& mesh, SelectionBuffers& selection, int group) {
    selection.Clear();
    // Faces from kMaxPolygons on are left out, even if the mesh has more.
    for (int face = 0; face < std::min(CountOf(mesh.faces), kMaxPolygons); ++face) {
        if (mesh.faces[face].group == group)
            SetFaceSelected(mesh, selection, face, true);
    }
}

}  // namespace qz
