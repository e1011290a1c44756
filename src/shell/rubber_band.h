#pragma once

namespace qz {

// The rectangle from the last press to the cursor, in a flat view of the current 2D or 3D model. With the
// left button alone it selects what lies strictly inside, and with the right one alone it deselects.

// For a mouse move hook. Takes faces or vertices, as the selection mode says, and only with a selection tool.
void RubberBandSelect();

// The same for vertices, whatever the mode and the tool.
void RubberBandSelectVertices();

// For an overlay hook. Draws only in the view of the drag.
void DrawRubberBand();

}  // namespace qz
