// Cutting selected quads into four, through their edges' middles and their centre.

#include <algorithm>

#include "editor3d/modeling/mesh_edit_support.h"
#include "resources/mesh_edits.h"

namespace qz {
namespace {

constexpr int kVerticesPerSplit = kMaxCorners * kMaxCorners;

// A point of the split: a corner (0 to 3), the middle of the edge that starts at a corner (4 to 7), or the
// centre (8).
enum SplitPoint { P0, P1, P2, P3, M01, M12, M23, M30, CENTRE };

// Each new quad starts at the old corner whose normal, colour and UV it takes.
constexpr std::array<std::array<SplitPoint, kMaxCorners>, kMaxCorners> kQuads{{
    {P0, M01, CENTRE, M30},
    {M01, P1, M12, CENTRE},
    {CENTRE, M12, P2, M23},
    {M30, CENTRE, M23, P3},
}};

// A middle lies on the edge that starts at its corner, and follows that corner's vertex when it is posed; the
// centre follows the first, so that points that meet keep meeting.
int OwnerOf(SplitPoint point) {
    return point == CENTRE ? 0 : point % kMaxCorners;
}

std::array<Vec3, 9> SplitPositions(const PolyModel& model, const PolyFace& face) {
    std::array<Vec3, 9> points;
    for (int k = 0; k < kMaxCorners; ++k)
        points[k] = model.positions[face.corners[k].vertex];
    for (int k = 0; k < kMaxCorners; ++k)
        points[M01 + k] = (points[k] + points[(k + 1) % kMaxCorners]) * 0.5f;
    points[CENTRE] = (points[P0] + points[P1] + points[P2] + points[P3]) * 0.25f;
    return points;
}

void SplitQuad(PolyModel& model, SelectionBuffers& selection, int index) {
    const PolyFace quad = model.faces[index];
    model.faces[index].live = false;
    selection.faces[index] = false;
    const std::array<Vec3, 9> points = SplitPositions(model, quad);
    for (int owner = 0; owner < kMaxCorners; ++owner) {
        const PolyFaceCorner& source = quad.corners[owner];
        const Color color = EntryOrDefault(model.colors, source.color);
        const Vec2 uv = EntryOrDefault(model.uvs, source.uv);
        // Each piece stays in the quad's group, which gives it its colour and texture.
        PolyFace piece{.cornerCount = kMaxCorners, .group = quad.group};
        for (int k = 0; k < kMaxCorners; ++k) {
            const SplitPoint point = kQuads[owner][k];
            const VertexWeight weight = model.weights[quad.corners[OwnerOf(point)].vertex];
            const uint16_t vertex = AppendVertex(model, points[point], weight);
            piece.corners[k] = {vertex, source.normal, AppendColor(model, color), AppendUv(model, uv)};
            selection.vertices[vertex] = true;
        }
        selection.faces[model.faces.size()] = true;
        model.faces.push_back(piece);
    }
}

}  // namespace

MeshEditOutcome SplitSelectedQuads(PolyModel& model, SelectionBuffers& selection) {
    if (!selection.faceSelectMode)
        return Refused(kNeedsFaceMode);
    std::vector<int> quads = SelectedLiveFaces(model, selection);
    const bool anyTriangle =
        std::ranges::any_of(quads, [&](int index) { return model.faces[index].cornerCount == 3; });
    std::erase_if(quads, [&](int index) { return model.faces[index].cornerCount != kMaxCorners; });
    const int count = CountOf(quads);
    const int vertices = count * kVerticesPerSplit;
    if (!HasRoomFor(
            model, {.faces = count * kMaxCorners, .vertices = vertices, .colors = vertices, .uvs = vertices}))
        return Full();
    for (const int index : quads)
        SplitQuad(model, selection, index);
    const MeshEditOutcome outcome = quads.empty() ? MeshEditOutcome{} : Reshaped(model);
    return {outcome.changed, anyTriangle ? kOnlyQuadsSplit : std::string_view{}};
}

}  // namespace qz
