#pragma once

namespace qz {

// Pans and zooms the active view to what is selected of the current 3D model, or to all of it.
void FitViewToSelection();

// The same for every view but the main one.
void FitAllViews();

}  // namespace qz
