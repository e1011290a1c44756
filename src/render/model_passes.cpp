/*
 * Walks the slots of objects and models, and hands what is visible to the model drawing with its
 * pose, world matrix and textures. Scene models also bring the buffers kept for their slot, which
 * are brought up to date just before the draw.
 */
#include "render/model_passes.h"

#include "render/model_draw.h"
#include "render/render_state.h"

namespace qz {
namespace {

bool IsDrawn(const PolyModelSlots& models, int slot, const ModelDisplay& display) {
    return models[slot] && models[slot]->visible && slot != display.invisibleSlot;
}

// Refers to the model, its textures and its buffers without owning them, so it must be used while
// they stay in place.
ModelInstance InstanceOf(const PolyModel& model, int slot, const ModelDisplay& display) {
    return {ModelShape(model, !display.restPose3D), MatrixOf(model.placement), PolyModelTextures(slot),
            &Rendering().modelBuffers[slot]};
}

}  // namespace

void DrawObject3Ds(const Object3DSlots& objects, const ModelDisplay& display) {
    for (int slot = 0; slot < CountOf(objects); ++slot) {
        const Object3D* object = RecordIn(objects, slot);
        // Part 0 is never drawn, and an empty slot ends the loop before its first turn.
        for (int index = 1; object && index < CountOf(object->parts); ++index) {
            const Object3DPart& part = object->parts[index];
            if (!part.loaded || !part.shown)
                continue;
            // The part's pose applies first, then the object's placement.
            const Matrix4 world = object->poses[index].matrix * MatrixOf(object->placement);
            DrawPolyModel({ModelShape(part.model, false), world, Object3DPartTextures(slot, index)}, display);
        }
    }
}

void DrawScenePolyModels(PolyModelSlots& models, const ModelDisplay& display) {
    for (int slot = 0; slot < CountOf(models); ++slot) {
        if (!IsDrawn(models, slot, display))
            continue;
        // Needs the model writable, as building clears its rebuild request.
        BuildPolyModelStaticBuffers(*models[slot], Rendering().modelBuffers[slot]);
        DrawPolyModel(InstanceOf(*models[slot], slot, display), display);
    }
}

void DrawPolyModelOutlines(const PolyModelSlots& models, const ModelDisplay& display) {
    for (int slot = 0; slot < CountOf(models); ++slot) {
        if (IsDrawn(models, slot, display) && models[slot]->draw.outline)
            DrawPolyModelOutline(InstanceOf(*models[slot], slot, display));
    }
}

}  // namespace qz
