#pragma once

#include "model/mesh.h"
#include "shell/panel_painter.h"

namespace qz {

// Where the rows of the list beside the strip are.
struct ListRows {
    int top = 0;  // The first that is shown.
    int y = 0;    // Where it begins on the strip, which shows as much of the rows as the list does.
};

// The strip beside the group list: for each of its rows, a tick, the group's colour and a thumbnail of its
// texture, in the cells of a white grid. Without a mesh only the grid is drawn.
void PaintGroupSwatches(PanelPainter& painter, const Mesh* mesh, ListRows rows);

}  // namespace qz
