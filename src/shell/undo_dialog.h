/*
 * Opens and closes the undo list and requests its refresh.
 */
#pragma once

namespace qz {

void OpenUndoDialog();
void CloseUndoDialog();
void RefreshUndoDialog();

}  // namespace qz
