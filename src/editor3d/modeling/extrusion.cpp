// Pulling selected faces out along their normals, with a wall of quads down to where they were.

#include "editor3d/modeling/mesh_edit_support.h"

namespace qz {
namespace {

// Where the cap goes, or zero for a face whose first three corners give it no direction.
Vec3 ExtrusionStep(const PolyModel& model, const PolyFace& face, float viewZoom) {
    const auto at = [&](int corner) { return model.positions[face.corners[corner].vertex]; };
    return NormalizeVector(CrossVec3(at(1) - at(0), at(2) - at(1))) * (0.5f / viewZoom);
}

bool CanExtrude(const PolyModel& model, const PolyFace& face, float viewZoom) {
    return face.IsSurface() && ExtrusionStep(model, face, viewZoom) != Vec3{};
}

void ExtrudeFace(PolyModel& model, SelectionBuffers& selection, int index, float viewZoom) {
    const PolyFace old = model.faces[index];
    const Vec3 step = ExtrusionStep(model, old, viewZoom);
    const int count = old.cornerCount;
    std::array<uint16_t, kMaxCorners> raised{};
    for (int k = 0; k < count; ++k) {
        const uint16_t vertex = old.corners[k].vertex;
        raised[k] = AppendVertex(model, model.positions[vertex] + step, model.weights[vertex]);
    }
    for (int k = 0; k < count; ++k) {
        const int m = (k + 1) % count;
        const PolyFaceCorner& a = old.corners[k];
        const PolyFaceCorner& b = old.corners[m];
        model.faces.push_back({.cornerCount = 4,
                               .corners = {{{a.vertex, a.normal, a.color, a.uv},
                                            {b.vertex, b.normal, b.color, b.uv},
                                            {raised[m], b.normal, b.color, b.uv},
                                            {raised[k], a.normal, a.color, a.uv}}},
                               .group = old.group});
    }
    // The face itself becomes the cap, and stays selected with its new vertices.
    for (int k = 0; k < count; ++k) {
        selection.vertices[old.corners[k].vertex] = false;
        selection.vertices[raised[k]] = true;
        model.faces[index].corners[k].vertex = raised[k];
    }
}

}  // namespace

MeshEditOutcome ExtrudeSelectedFaces(PolyModel& model, SelectionBuffers& selection, float viewZoom) {
    if (!selection.faceSelectMode)
        return Refused();
    std::vector<int> faces = SelectedLiveFaces(model, selection);
    std::erase_if(faces, [&](int index) { return !CanExtrude(model, model.faces[index], viewZoom); });
    MeshGrowth growth;
    for (const int index : faces) {
        growth.faces += model.faces[index].cornerCount;
        growth.vertices += model.faces[index].cornerCount;
    }
    if (!HasRoomFor(model, growth))
        return Full();
    for (const int index : faces)
        ExtrudeFace(model, selection, index, viewZoom);
    return faces.empty() ? MeshEditOutcome{} : Reshaped(model);
}

}  // namespace qz
