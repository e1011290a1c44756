/*
 * Fills, frees and clears the slots of the current scene, keeping what the renderer holds for a
 * slot in step with its record. A create call drops the renderer's side first, then moves the
 * record in, then notes the document as kept. The layer in the shared context decides which 3D
 * model is visible and whose texture previews are read back. Starting a movie empties the scene
 * first, so NewMovie works on cleared slots.
 */
#include "shell/slots.h"

#include "model/movie_timeline.h"
#include "render/sounds.h"
#include "render/textures.h"
#include "shell/context.h"
#include "shell/kept_documents.h"
#include "shell/modes.h"
#include "shell/picture_reports.h"
#include "shell/view_drawing.h"
#include "shell/views.h"

namespace qz {

// The new record replaces the one in the slot, so a reference from an earlier call for that slot
// must not be used afterwards.
PolyModel& CreatePolyModelSlot(int slot, PolyModel model) {
    ReleasePolyModelSlot(slot);
    PolyModel& made = CurrentScene().polyModels[slot].emplace(std::move(model));
    NoteDocumentKept(KeptDocument::POLY_MODEL, slot);
    return made;
}

BoneModel2D& CreateBoneModel2DSlot(int slot, BoneModel2D model) {
    BoneModel2DTextures(slot) = {};
    BoneModel2D& made = CurrentScene().boneModels2D[slot].emplace(std::move(model));
    NoteDocumentKept(KeptDocument::BONE_MODEL_2D, slot);
    return made;
}

Object2D& CreateObject2DSlot(int slot, Object2D object) {
    Object2DTextures(slot) = {};
    Object2D& made = CurrentScene().objects2D[slot].emplace(std::move(object));
    NoteDocumentKept(KeptDocument::OBJECT_2D, slot);
    return made;
}

Object3D& CreateObject3DSlot(int slot, Object3D object) {
    ReleaseObject3DSlot(slot);
    Object3D& made = CurrentScene().objects3D[slot].emplace(std::move(object));
    NoteDocumentKept(KeptDocument::OBJECT_3D, slot);
    return made;
}

void FreePolyModelSlot(int slot) {
    ReleasePolyModelSlot(slot);
    CurrentScene().polyModels[slot].reset();
}

void FreeAllPolyModelSlots() {
    for (int slot = 0; slot < kPolyModelSlotCount; ++slot)
        FreePolyModelSlot(slot);
}

// With layer 1, the model in slot 1 becomes visible and those in other slots are hidden; an empty
// slot is passed over.
void MakeLayerCurrent(int layer) {
    Context().layer = layer;
    for (int slot = 0; slot < kLayerCount; ++slot) {
        if (PolyModel* model = RecordIn(CurrentScene().polyModels, slot))
            model->visible = slot == layer;
    }
    ReadBackTexturePreviews(layer);
}

void ReadBackTexturePreviews(int layer) {
    const std::vector<Path> refused = Mode().main == MODE_2D_MODEL
                                          ? ReadBackBoneModel2DTexturePixels(CurrentScene(), layer)
                                          : ReadBackPolyModelTexturePixels(CurrentScene(), layer);
    for (const Path& picture : refused)
        ReportRefusedPicture(FileError{FileFault::OUT_OF_MEMORY}, picture);
    // A refused picture has been taken off its model, so views that showed it must be drawn again.
    if (!refused.empty())
        RequestRedrawAll();
}

void EmptyScene() {
    ClearSceneSlots(CurrentScene());
    FreeAllPolyModelSlots();
    // Set directly, as no 3D model is left for MakeLayerCurrent to show or hide.
    Context().layer = 0;
    for (int slot = 0; slot < kBoneModel2DSlotCount; ++slot)
        BoneModel2DTextures(slot) = {};
    for (ImageHandle& handle : ImageHandles())
        ReleaseImageSlot(handle);
    ReleaseSoundSlots();
}

void StartNewMovie() {
    EmptyScene();
    NewMovie(CurrentScene());
    NoteDocumentKept(KeptDocument::MOVIE);
}

}  // namespace qz
