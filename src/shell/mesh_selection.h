#pragma once

#include "shell/context.h"

namespace qz {

// Visits the live selected faces, in their order. The mesh must not grow meanwhile.
void ForEachSelectedFace(auto& mesh, const SelectionBuffers& selection, const auto& visit) {
    for (int index = 0; index < CountOf(mesh.faces); ++index) {
        if (selection.faces[index] && mesh.faces[index].live)
            visit(mesh.faces[index]);
    }
}

// Together with its vertices. Nothing for a face that is not live.
void SetFaceSelected(const Mesh& mesh, SelectionBuffers& selection, int face, bool selected);

// While faces are being selected, the vertices of the selected ones are too: also those that they share with
// a face that has just been let go.
void SelectVerticesOfFaces(const Mesh& mesh, SelectionBuffers& selection);

// The group is what a sub-mode works on: exactly its faces and their vertices, in face mode.
void SelectFacesOfGroup(const Mesh& mesh, SelectionBuffers& selection, int group);

}  // namespace qz
