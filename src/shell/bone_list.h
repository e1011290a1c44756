#pragma once

namespace qz {

// The dialog that lists, names, adds and deletes the bones of the current 2D or 3D model.
void OpenBoneList();
void CloseBoneList();
void RefreshBoneList();

// Several rows may be, besides or in place of the selected bone's.
bool IsBoneSelectedInList(int bone);

}  // namespace qz
