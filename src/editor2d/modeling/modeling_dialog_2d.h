#pragma once

namespace qz {

// The modelling palette of the 2D editor.
void OpenModelingDialog2D();
void CloseModelingDialog2D();

// The palette shows the tool, the counts and the selection anew.
void RefreshModelingDialog2D();

// Only the count of what is selected, at once: for a drag that is under way.
void UpdateSelectionCounter2D();

// What the palette's selection buttons do: the selection tool of that mode. Changing the mode lets go of
// everything.
void SetVertexSelectMode2D();
void SetFaceSelectMode2D();

}  // namespace qz
