#pragma once

#include "shell/dialog_place.h"

// The images of the current 2D object: adding one, showing one with its pivot, moving the pivot, and giving
// the current part's key an image.
namespace qz {

void OpenObjectImages2D(const DialogPlace& place);
void CloseObjectImages2D();

}  // namespace qz
