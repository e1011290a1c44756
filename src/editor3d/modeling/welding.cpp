// Welding the whole model: each position, colour and UV that the live faces use, once.

#include "editor3d/modeling/mesh_edit_support.h"
#include "model/unique_table.h"

namespace qz {

// Builds the welded lists beside the old ones and swaps them in at the end. Faces that are not
// live, and entries only they used, drop out.
MeshEditOutcome OptimizeModel(PolyModel& model, SelectionBuffers& selection) {
    size_t corners = 0;
    // Bounds each table's size, since a corner adds at most one new entry. Two quads sharing an
    // edge have eight corners but only six positions.
    for (const PolyFace& face : model.faces)
        corners += face.live ? face.cornerCount : 0;
    UniqueTable<Vec3> positions(corners);
    UniqueTable<Color> colors(corners);
    UniqueTable<Vec2> uvs(corners);
    std::vector<VertexWeight> weights;
    std::vector<PolyFace> faces;
    for (const PolyFace& face : model.faces) {
        if (!face.live)
            continue;
        PolyFace& welded = faces.emplace_back(PolyFace{.cornerCount = face.cornerCount, .group = face.group});
        for (int k = 0; k < face.cornerCount; ++k) {
            const PolyFaceCorner& corner = face.corners[k];
            // Add gives the index of an equal value or of a new entry. A new one equals the number
            // of weights so far, which keeps weights and positions in step.
            const int vertex = positions.Add(model.positions[corner.vertex]);
            // A position keeps the weight of the vertex that brought it first.
            if (vertex == CountOf(weights))
                weights.push_back(model.weights[corner.vertex]);
            welded.corners[k] = {
                static_cast<uint16_t>(vertex), corner.normal,
                static_cast<uint16_t>(colors.Add(EntryOrDefault(model.colors, corner.color))),
                static_cast<uint16_t>(uvs.Add(EntryOrDefault(model.uvs, corner.uv)))};
        }
    }
    // Replaced only after the loop, which still reads the old lists through the old indices.
    model.positions = positions.Values();
    model.weights = std::move(weights);
    model.colors = colors.Values();
    model.uvs = uvs.Values();
    model.faces = std::move(faces);
    // Faces and vertices are renumbered, so the old flags would point at others.
    selection.faces.reset();
    selection.vertices.reset();
    return Reshaped(model);
}

}  // namespace qz
