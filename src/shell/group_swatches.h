#pragma once

#include "model/mesh.h"
#include "shell/panel_painter.h"

namespace qz {

// The strip beside the group list: for each of its rows from `topRow` on, a tick, the group's colour and a
// thumbnail of its texture, in the cells of a white grid. Without a mesh only the grid is drawn.
void PaintGroupSwatches(PanelPainter& painter, const Mesh* mesh, int topRow);

}  // namespace qz
