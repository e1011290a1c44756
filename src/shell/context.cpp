/*
 * Finds the mesh being edited, and pulls the shared indices and selection back into range when its
 * tables may have shrunk. The sub-mode decides which document counts; an empty slot changes
 * nothing.
 */
#include "shell/context.h"

#include <algorithm>

#include "shell/modes.h"

namespace qz {
namespace {

// With 3 entries, 5 becomes 2 and -1 becomes 0. The table must not be empty, as std::clamp needs
// an upper bound of at least 0 here.
void KeepWithin(int& index, const auto& table) {
    index = std::clamp(index, 0, CountOf(table) - 1);
}

template <size_t kCount>
void ClearFrom(std::bitset<kCount>& flags, size_t first) {
    // For `first` 3 the shifted mask covers bits 3 and up, so bits 0 to 2 survive. A `first` at or
    // past the size clears nothing.
    flags &= ~(std::bitset<kCount>().set() << first);
}

void KeepWithinModel(auto* model) {
    if (!model)
        return;
    KeepWithin(Context().selectedBone, model->bones);
    KeepWithin(Context().currentGroup, model->groups);
    KeepWithin(Context().currentTexture, model->textures);
    KeepWithin(model->playhead.motion, model->motions);
    ClearFrom(Selection().faces, model->faces.size());
    ClearFrom(Selection().vertices, model->positions.size());
    ClearFrom(Selection().uvs, model->uvs.size());
}

void KeepWithinObject(auto* object) {
    if (!object)
        return;
    KeepWithin(Context().currentPart, object->parts);
    KeepWithin(object->playhead.motion, object->motions);
}

}  // namespace

Mesh* CurrentMesh() {
    if (Mode().main == MODE_2D_MODEL)
        return CurrentBoneModel2D();
    return CurrentPolyModel();
}

void KeepContextWithinDocument() {
    const SubMode sub = Mode().sub;
    if (EditsPolyModel(sub))
        KeepWithinModel(CurrentPolyModel());
    else if (EditsBoneModel2D(sub))
        KeepWithinModel(CurrentBoneModel2D());
    else if (sub == SUBMODE_3D_OBJECT)
        KeepWithinObject(CurrentObject3D());
    else if (sub == SUBMODE_2D_OBJECT)
        KeepWithinObject(CurrentObject2D());
}

}  // namespace qz
