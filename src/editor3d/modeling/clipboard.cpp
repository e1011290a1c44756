// Copying selected faces to a model of their own, and pasting them back in.

#include "editor3d/modeling/mesh_edit_support.h"
#include "resources/mesh_edits.h"

namespace qz {
namespace {

template <typename Entry>
void AppendAll(std::vector<Entry>& to, const std::vector<Entry>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

// The tables are copied whole, not just the entries that the selected faces use, so the faces keep
// their indices without renumbering. One face selected in a model of 100 vertices gives a
// clipboard of 100 positions and one face.
MeshEditOutcome CopySelection(const PolyModel& model, const SelectionBuffers& selection,
                              PolyModelContent& clipboard) {
    if (!selection.faceSelectMode)
        return Refused(kCopyNeedsFaceMode);
    // Drops the faces of an earlier copy, since the loop below only appends.
    clipboard = PolyModelContent{};
    clipboard.positions = model.positions;
    clipboard.weights = model.weights;
    clipboard.normals = model.normals;
    clipboard.colors = model.colors;
    clipboard.uvs = model.uvs;
    for (int face = 0; face < CountOf(model.faces); ++face) {
        if (selection.faces[face])
            clipboard.faces.push_back(model.faces[face]);
    }
    return {.changed = true};
}

// Appends the clipboard's tables to the model's and shifts the corner indices by the old table
// sizes. In a model with 8 positions, clipboard vertex 3 becomes 11.
MeshEditOutcome PasteClipboard(PolyModel& model, const PolyModelContent& clipboard) {
    // A clipboard that was never filled changes nothing and gives the default outcome, not a
    // refusal.
    if (clipboard.positions.empty() && clipboard.faces.empty())
        return {};
    const int vertices = CountOf(clipboard.positions);
    // Only live faces are counted, to match the loop below, which skips the others.
    if (!HasRoomFor(model, {.faces = LiveFaceCount(clipboard),
                            .vertices = vertices,
                            .colors = CountOf(clipboard.colors),
                            .uvs = CountOf(clipboard.uvs)}))
        return Full();
    // Read before the tables grow; taken later, the shift would count the pasted entries as well
    // and point the corners past their own.
    const PolyFaceCorner shift{
        static_cast<uint16_t>(model.positions.size()), static_cast<uint16_t>(model.normals.size()),
        static_cast<uint16_t>(model.colors.size()), static_cast<uint16_t>(model.uvs.size())};
    AppendAll(model.positions, clipboard.positions);
    // Goes by positions and not by the weight table, so that each pasted vertex gets exactly one
    // weight even if the clipboard holds fewer.
    for (int vertex = 0; vertex < vertices; ++vertex)
        model.weights.push_back(EntryOrDefault(clipboard.weights, vertex));
    AppendAll(model.normals, clipboard.normals);
    AppendAll(model.colors, clipboard.colors);
    AppendAll(model.uvs, clipboard.uvs);
    for (const PolyFace& face : clipboard.faces) {
        if (!face.live)
            continue;
        // The reference stays valid because nothing more is added to the faces until this one is
        // finished.
        PolyFace& pasted =
            model.faces.emplace_back(PolyFace{.cornerCount = face.cornerCount, .group = face.group});
        // The model's groups can differ from those at the time of the copy, so an index it does
        // not have falls back to group 0.
        if (!IsIndexOf(pasted.group, model.groups))
            pasted.group = 0;
        for (int k = 0; k < face.cornerCount; ++k) {
            const PolyFaceCorner& corner = face.corners[k];
            pasted.corners[k] = {static_cast<uint16_t>(corner.vertex + shift.vertex),
                                 static_cast<uint16_t>(corner.normal + shift.normal),
                                 static_cast<uint16_t>(corner.color + shift.color),
                                 static_cast<uint16_t>(corner.uv + shift.uv)};
        }
    }
    return Reshaped(model);
}

}  // namespace qz
