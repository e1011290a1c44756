#pragma once

#include "model/scene.h"

namespace qz {

// These put a record into a slot of the current scene, and drop what the renderer held for the one before.
PolyModel& CreatePolyModelSlot(int slot, PolyModel model = {});
BoneModel2D& CreateBoneModel2DSlot(int slot, BoneModel2D model = {});
Object2D& CreateObject2DSlot(int slot, Object2D object = {});
Object3D& CreateObject3DSlot(int slot, Object3D object = {});

void FreePolyModelSlot(int slot);
void FreeAllPolyModelSlots();

// Of the layers' 3D models, that one alone shows from then on. The texture previews become those of the
// current model.
void MakeLayerCurrent(int layer);

// The texture previews become those of the layer's model, or in the 2D editor of its model. A picture that
// there is no memory for a preview of is reported, and is no longer one of the model's textures.
void ReadBackTexturePreviews(int layer);

// ClearSceneSlots, and the renderer lets go of all that they showed. The first layer becomes the current one.
void EmptyScene();

// The same, with NewMovie.
void StartNewMovie();

}  // namespace qz
