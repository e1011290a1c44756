// Setting coordinates of the selected vertices by number.

#include "editor3d/modeling/mesh_edit_support.h"

namespace qz {

// An empty coordinate leaves that component as it is. Vertices are reached through the corners of
// live faces, so a selected vertex that no live face uses keeps its position.
MeshEditOutcome SetSelectedCoordinates(PolyModel& model, const SelectionBuffers& selection,
                                       std::optional<float> x, std::optional<float> y,
                                       std::optional<float> z) {
    bool changed = false;
    for (const PolyFace& face : model.faces) {
        for (const PolyFaceCorner& corner : face.live ? face.Corners() : std::span<const PolyFaceCorner>{}) {
            if (!IsVertexSelected(selection, corner.vertex))
                continue;
            Vec3& position = model.positions[corner.vertex];
            position = {x.value_or(position.x), y.value_or(position.y), z.value_or(position.z)};
            // Set even if the numbers equal the old ones; a vertex shared by several faces is just
            // written again with the same values.
            changed = true;
        }
    }
    return changed ? Reshaped(model) : MeshEditOutcome{};
}

}  // namespace qz
