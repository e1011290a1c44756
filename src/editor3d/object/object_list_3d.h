#pragma once

// The list of the current 3D object's parts: adding and replacing their models, deleting them, their parents,
// and the joint tool.
namespace qz {

void OpenObjectList3D();
void CloseObjectList3D();

}  // namespace qz
