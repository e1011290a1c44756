#pragma once

namespace qz {

// The tool palette of the modelling sub-mode, and the dialog that types coordinates.
void OpenModelingDialogs();
void CloseModelingDialogs();

// The palette shows the tool, the counts and the selection anew.
void RefreshModelingDialog();

}  // namespace qz
