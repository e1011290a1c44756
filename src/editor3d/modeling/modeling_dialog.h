#pragma once

namespace qz {

// The tool palette of the modelling sub-mode, and the dialog that types coordinates.
void OpenModelingDialogs();
void CloseModelingDialogs();

// The palette shows the tool, the counts and the selection anew.
void RefreshModelingDialog();

// Only the count of what is selected, at once: for a drag that is under way.
void UpdateSelectionCounter3D();

}  // namespace qz
