#pragma once

namespace qz {

// Each layer has a model of its own, in the slot of its number. Only the current layer's is shown.

// A layer that is chosen for the first time gets an empty model.
void SelectLayer(int layer);

// Leaves an empty model in the first layer, and none in the others.
void ResetLayers();

bool AnyLayerHasFaces();

void OpenLayerDialog();
void CloseLayerDialog();

}  // namespace qz
