#pragma once

#include "shell/dialog_place.h"

// The list of the current 2D object's parts: their names and parents, and adding one.
namespace qz {

void OpenObjectList2D(const DialogPlace& place);
void CloseObjectList2D();
void RefreshObjectList2D();

// The parent that the list's combo box shows becomes the current part's, when it is another one; a refusal
// is reported.
void ApplyChosenParent2D();

}  // namespace qz
