/*
 * Gives the mesh edits their common outcomes, their list of faces to work on and their appends to
 * the model's tables. Each append returns the index that a face corner can then store.
 */
#include "editor3d/modeling/mesh_edit_support.h"

#include "model/normals.h"
#include "resources/messages.h"

namespace qz {

MeshEditOutcome Reshaped(PolyModel& model) {
    ComputePolyModelNormals(model);
    return {.changed = true};
}

MeshEditOutcome Recolored(PolyModel& model) {
    model.rebuildBuffers = true;
    return {.changed = true};
}

MeshEditOutcome Refused(std::string_view message) {
    // `changed` stays false, and the message may be empty for a silent refusal.
    return {.message = message, .refused = true};
}

MeshEditOutcome Full() {
    return Refused(kModelIsFull);
}

// The indices come out in ascending order, which the face merging relies on when it looks only for
// later faces.
std::vector<int> SelectedLiveFaces(const PolyModel& model, const SelectionBuffers& selection) {
    std::vector<int> faces;
    for (int face = 0; face < CountOf(model.faces); ++face) {
        if (selection.faces[face] && model.faces[face].live)
            faces.push_back(face);
    }
    return faces;
}

// Position and weight grow together, so that one vertex index serves both tables.
uint16_t AppendVertex(PolyModel& model, Vec3 position, VertexWeight weight) {
    model.positions.push_back(position);
    model.weights.push_back(weight);
    return static_cast<uint16_t>(model.positions.size() - 1);
}

uint16_t AppendColor(PolyModel& model, Color color) {
    model.colors.push_back(color);
    return static_cast<uint16_t>(model.colors.size() - 1);
}

uint16_t AppendUv(PolyModel& model, Vec2 uv) {
    model.uvs.push_back(uv);
    return static_cast<uint16_t>(model.uvs.size() - 1);
}

}  // namespace qz
