// Which colour of the model's table each corner takes.

#include "editor3d/modeling/mesh_edit_support.h"
#include "resources/mesh_edits.h"

namespace qz {

int ColorEntryFor(PolyModel& model, Color color) {
    for (int entry = CountOf(model.colors) - 1; entry >= 0; --entry) {
        if (model.colors[entry] == color)
            return entry;
    }
    return AppendColor(model, color);
}

MeshEditOutcome RotateCornerColors(PolyModel& model, const SelectionBuffers& selection) {
    if (!selection.faceSelectMode)
        return Refused(kNeedsFaceMode);
    const std::vector<int> faces = SelectedLiveFaces(model, selection);
    for (const int index : faces) {
        std::span<PolyFaceCorner> corners = model.faces[index].Corners();
        for (size_t k = corners.size(); k-- > 1;)
            std::swap(corners[k].color, corners[k - 1].color);
    }
    return faces.empty() ? MeshEditOutcome{} : Recolored(model);
}

MeshEditOutcome ApplyColorToSelection(PolyModel& model, const SelectionBuffers& selection, Color color) {
    const bool known = std::ranges::find(model.colors, color) != model.colors.end();
    if (!known && !HasRoomFor(model, {.colors = 1}))
        return Full();
    const auto entry = static_cast<uint16_t>(ColorEntryFor(model, color));
    for (int index = 0; index < CountOf(model.faces); ++index) {
        PolyFace& face = model.faces[index];
        if (!face.live || (selection.faceSelectMode && !selection.faces[index]))
            continue;
        for (PolyFaceCorner& corner : face.Corners()) {
            if (IsVertexSelected(selection, corner.vertex))
                corner.color = entry;
        }
    }
    return Recolored(model);
}

}  // namespace qz
