/*
 * Turns points placed in a flat view into a face of the model. FollowCursor keeps the preview
 * entry under the cursor, and AppendFreePolygon later takes a list of such offsets and adds a
 * center to each. Room is checked before the first table grows, so a refused append leaves model
 * and selection as they were.
 */
#include "editor3d/modeling/free_creation.h"

#include "model/normals.h"
#include "resources/messages.h"

namespace qz {
namespace {

constexpr Color kWhite{255.0f, 255.0f, 255.0f, 255.0f};

// The last entry of that colour, if there is one.
std::optional<int> FindColor(const Mesh& mesh, Color color) {
    for (int index = CountOf(mesh.colors) - 1; index >= 0; --index) {
        if (mesh.colors[index] == color)
            return index;
    }
    return std::nullopt;
}

}  // namespace

void FollowCursor(FreeCreation& creation, const View& view, Point cursor) {
    if (!IsOrthographic(view.layout.projection))
        return;
    const Point fromMiddle{cursor.x - view.clientSize.width / 2, cursor.y - view.clientSize.height / 2};
    // An exact zero offset leaves the preview at its previous point.
    if (const Vec3 point = OrthoMotion(view, fromMiddle); point != Vec3{})
        creation.Preview() = point;
}

MeshEditOutcome AppendFreePolygon(PolyModel& model, SelectionBuffers& selection, std::span<const Vec3> points,
                                  Vec3 center, int group) {
    const auto corners = static_cast<int>(points.size());
    const std::optional<int> white = FindColor(model, kWhite);
    if (!HasRoomFor(model, {.faces = 1, .vertices = corners, .colors = white ? 0 : 1}))
        return {.message = kModelIsFull};
    // Read before the push, so it is the index that white is about to take: with 5 colours and no
    // white among them, 5.
    const int color = white.value_or(CountOf(model.colors));
    if (!white)
        model.colors.push_back(kWhite);

    PolyFace face{.cornerCount = static_cast<uint8_t>(corners), .group = group};
    for (int corner = 0; corner < corners; ++corner) {
        const int vertex = CountOf(model.positions);
        model.positions.push_back(center + points[corner]);
        model.weights.push_back({});
        face.corners[corner] = {.vertex = static_cast<uint16_t>(vertex),
                                .color = static_cast<uint16_t>(color)};
        if (!selection.faceSelectMode)
            selection.vertices.set(vertex);
    }
    // The face is pushed below, so the present size is already its index.
    if (selection.faceSelectMode)
        selection.faces.set(model.faces.size());
    model.faces.push_back(face);
    ComputePolyModelNormals(model);
    model.rebuildBuffers = true;
    return {.changed = true};
}

}  // namespace qz
