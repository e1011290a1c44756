// Adding a primitive or the content of another model file to the current model.

#include "editor3d/modeling/mesh_edit_support.h"
#include "model/rigging.h"

namespace qz {
namespace {

// Colours and UVs are counted by corner, not by vertex, because AppendCorner adds one of each for
// a corner. A cube of 8 vertices and 6 four-cornered faces counts as 24 colours and 24 UVs.
MeshGrowth GrowthOf(const PolyModelContent& source) {
    int corners = 0;
    for (const PolyFace& face : source.faces)
        corners += face.cornerCount;
    return {.faces = CountOf(source.faces),
            .vertices = CountOf(source.positions),
            .colors = corners,
            .uvs = corners};
}

// The offset's z is subtracted while x and y are added: at scale 1, an offset of (1, 2, 3) takes
// the origin to (1, 2, -3).
Vec3 Placed(Vec3 position, const ModelPlacement& placement) {
    const Vec3 scaled = position * placement.scale;
    return {placement.offset.x + scaled.x, placement.offset.y + scaled.y, scaled.z - placement.offset.z};
}

// Each corner has a normal, a colour and a UV of its own.
PolyFaceCorner AppendCorner(PolyModel& model, const PolyModelContent& source, const PolyFaceCorner& corner,
                            int firstVertex) {
    // Pushed before the result is built, which takes the last index of the table as this corner's
    // normal.
    model.normals.push_back(EntryOrDefault(source.normals, corner.normal));
    return {static_cast<uint16_t>(corner.vertex + firstVertex),
            static_cast<uint16_t>(model.normals.size() - 1),
            AppendColor(model, EntryOrDefault(source.colors, corner.color)),
            AppendUv(model, EntryOrDefault(source.uvs, corner.uv))};
}

}  // namespace

// The scale shrinks as the view zooms in, so a zoom of 2 gives 0.25. The zoom must not be zero.
ModelPlacement PrimitivePlacement(Vec3 viewFocus, float viewZoom, int group) {
    return {.offset = viewFocus, .scale = 0.5f / viewZoom, .automaticWeights = true, .group = group};
}

// Content of a file keeps its own size and its own weights, unlike a primitive.
ModelPlacement ModelFilePlacement(Vec3 viewPan, int group) {
    return {.offset = viewPan, .scale = 1.0f, .automaticWeights = false, .group = group};
}

MeshEditOutcome AddModel(PolyModel& model, SelectionBuffers& selection, const PolyModelContent& source,
                         const ModelPlacement& placement) {
    // Checked before the first change, so a refusal leaves both the model and the selection as
    // they were.
    if (!HasRoomFor(model, GrowthOf(source)))
        return Full();
    selection.faces.reset();
    selection.vertices.reset();
    // Taken before vertices are appended, as it shifts the source's indices: with 100 vertices
    // present, source vertex 3 becomes 103.
    const int firstVertex = CountOf(model.positions);
    for (int vertex = 0; vertex < CountOf(source.positions); ++vertex) {
        // Automatic weights start wholly on bone 1 and carry the automatic flag, ready for the
        // assignment at the end.
        const VertexWeight weight =
            placement.automaticWeights
                ? VertexWeight{.boneA = 1, .boneB = 0, .weight = 1.0f, .automatic = true}
                : EntryOrDefault(source.weights, vertex);
        // AppendVertex gives back the new index, so the added vertices end up as the only ones
        // selected.
        selection.vertices[AppendVertex(model, Placed(source.positions[vertex], placement), weight)] = true;
    }
    for (const PolyFace& face : source.faces) {
        PolyFace added{.live = face.live, .cornerCount = face.cornerCount, .group = placement.group};
        for (int k = 0; k < face.cornerCount; ++k)
            added.corners[k] = AppendCorner(model, source, face.corners[k], firstVertex);
        // The size before the push is the index that the new face is about to get.
        selection.faces[model.faces.size()] = true;
        model.faces.push_back(added);
    }
    // Waits until the new vertices are in the model, so that they get their weights too.
    if (placement.automaticWeights)
        AutoAssignPolyBoneWeights(model);
    return Reshaped(model);
}

}  // namespace qz
