#pragma once

#include <vector>

#include "editor3d/modeling/mesh_operations.h"

namespace qz {

// What the mesh edits share.

// The geometry changed: normals and the renderer's copy follow.
MeshEditOutcome Reshaped(PolyModel& model);
// Only corner colours changed.
MeshEditOutcome Recolored(PolyModel& model);
MeshEditOutcome Refused(std::string_view message = {});
// The result would not fit into the model's tables.
MeshEditOutcome Full();

// The indices of the live selected faces, taken before an edit appends faces.
std::vector<int> SelectedLiveFaces(const PolyModel& model, const SelectionBuffers& selection);

// Also false for an index that no vertex can have.
inline bool IsVertexSelected(const SelectionBuffers& selection, int vertex) {
    return vertex >= 0 && vertex < kMaxVertices && selection.vertices[vertex];
}

// Each returns the index of the new entry.
uint16_t AppendVertex(PolyModel& model, Vec3 position, VertexWeight weight);
uint16_t AppendColor(PolyModel& model, Color color);
uint16_t AppendUv(PolyModel& model, Vec2 uv);

}  // namespace qz
