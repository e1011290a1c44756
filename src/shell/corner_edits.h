#pragma once

#include <string>

#include "model/mesh.h"
#include "shell/context.h"

namespace qz {

// Edits of the selection that touch only faces and corner colours, so that a 2D and a 3D mesh share them.
// Neither recomputes anything that depends on positions.

// The selected faces, or the corners of the selected vertices; a face left without a corner is let go.
// Clears the selection. True when the mesh changed.
bool DeleteSelectedFacesOrCorners(Mesh& mesh, SelectionBuffers& selection);

// The last entry of the colour table that is equal to the colour, or a new one. Check for room first.
int ColorEntryFor(Mesh& mesh, Color color);

// Gives the corners of the selected vertices the colour, in the selected faces alone in face mode. The colour
// is put into the table unless it is there, even when no corner is selected. False, with nothing changed,
// when the table is full.
bool PaintSelectedCorners(Mesh& mesh, const SelectionBuffers& selection, Color color);

// "面  %4d / %4d" of the live faces, or "頂点  %4d / %4d" of their corners, as the selection mode says.
std::string SelectionCountText(const Mesh& mesh, const SelectionBuffers& selection);

}  // namespace qz
