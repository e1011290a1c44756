#pragma once

namespace qz {

// The dialog that gives the selected vertices of the current 2D or 3D model to a pair of bones.
void OpenWeightDialog();
void CloseWeightDialog();

}  // namespace qz
