// Which colour of the model's table each corner takes.

#include "editor3d/modeling/mesh_edit_support.h"
#include "resources/mesh_edits.h"
#include "shell/corner_edits.h"

namespace qz {

// Only the corners' colour indices move, each within its own face; the colour table stays as it
// is.
MeshEditOutcome RotateCornerColors(PolyModel& model, const SelectionBuffers& selection) {
    if (!selection.faceSelectMode)
        return Refused(kNeedsFaceMode);
    const std::vector<int> faces = SelectedLiveFaces(model, selection);
    for (const int index : faces) {
        std::span<PolyFaceCorner> corners = model.faces[index].Corners();
        // Swapping from the end carries the last colour to the front: A B C D becomes D A B C. A
        // face with fewer than two corners is left alone.
        for (size_t k = corners.size(); k-- > 1;)
            std::swap(corners[k].color, corners[k - 1].color);
    }
    return faces.empty() ? MeshEditOutcome{} : Recolored(model);
}

MeshEditOutcome ApplyColorToSelection(PolyModel& model, const SelectionBuffers& selection, Color color) {
    // A false result from the painting is reported as a full model.
    return PaintSelectedCorners(model, selection, color) ? Recolored(model) : Full();
}

}  // namespace qz
