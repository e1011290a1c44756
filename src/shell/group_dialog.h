#pragma once

namespace qz {

// The groups of the current model: the 3D editor's, or the 2D editor's. Choosing one selects its faces and
// makes its texture current; the fields below the list edit it.
//
// Each opens its dialog where the user left it, when it is not open yet, and shows the model anew.
void OpenGroupDialog3D();
void OpenGroupDialog2D();
void CloseGroupDialogs();

}  // namespace qz
