/*
 * Turns the current model into pixels for a flat view and draws its edges and vertices from them.
 * CurrentMeshIn picks the rest or the skinned positions, projects them and returns a MeshOnScreen,
 * whose points have the same indices as the mesh's vertices. The drawing functions take that and
 * need no view. It holds a reference to the mesh, so make a new one after an edit instead of
 * keeping it.
 */
#include "shell/mesh_on_screen.h"

#include "render/device_types.h"
#include "shell/context.h"
#include "shell/modes.h"
#include "shell/view_camera.h"

namespace qz {
namespace {

// The skinned table may be behind an edit.
template <typename Position>
std::span<const Position> PositionsIn(MeshPose pose, const std::vector<Position>& rest,
                                      const std::vector<Position>& skinned) {
    // If the sizes differ, say 100 rest positions and 98 skinned ones, the rest pose is shown, so
    // the result has an entry for each vertex either way. The span looks into the caller's table
    // and copies nothing.
    return pose == MeshPose::SKINNED && skinned.size() == rest.size() ? skinned : rest;
}

MeshOnScreen OnLogicalScreen(const BoneModel2D& model, MeshPose pose) {
    // The points get their full size first, because the transform writes over existing elements
    // and doesn't append.
    MeshOnScreen shown{model, std::vector<Point>(model.positions.size())};
    std::ranges::transform(
        PositionsIn(pose, model.positions, model.deformedPositions), shown.points.begin(),
        [&](Vec2 position) { return TruncateToPoint(position + model.placement.position); });
    return shown;
}

void AddEdge(ScreenStrokes& strokes, const MeshOnScreen& shown, const PolyFace& face, int corner,
             Rgba lineColor, Rgba pointColor) {
    const Point from = shown.At(face.corners[corner]);
    // The last corner joins back to the first: in a face of four, corner 3 leads to corner 0.
    const Point to = shown.At(face.corners[corner + 1 < face.cornerCount ? corner + 1 : 0]);
    if (from == to)
        strokes.AddPoint(from, pointColor);
    else
        strokes.AddLine(from, to, lineColor);
}

}  // namespace

Vec2 MeshOnScreen::CenterOf(const PolyFace& face) const {
    // Averages points already cut to whole pixels: x values of 10, 11 and 13 give 34 / 3, about
    // 11.33.
    Vec2 sum;
    for (const PolyFaceCorner& corner : face.Corners())
        sum = sum + Vec2{static_cast<float>(At(corner).x), static_cast<float>(At(corner).y)};
    return {DivideOrZero(sum.x, face.cornerCount), DivideOrZero(sum.y, face.cornerCount)};
}

bool IsFlatView(const View& view) {
    // In the 2D editor the view's projection isn't looked at.
    return Mode().main == MODE_2D_MODEL || IsOrthographic(view.layout.projection);
}

Point ToOverlay(Point position) {
    return UsesLogicalScreen(Mode().main) ? ToLogicalScreen(position) : position;
}

std::optional<MeshOnScreen> CurrentMeshIn(const View& view, MeshPose pose) {
    // The pointers below are dereferenced without a test of their own, so this check has to come
    // first.
    if (!CurrentMesh() || !IsFlatView(view))
        return std::nullopt;
    if (Mode().main == MODE_2D_MODEL)
        return OnLogicalScreen(*CurrentBoneModel2D(), pose);
    const PolyModel& model = *CurrentPolyModel();
    return MeshOnScreen{model,
                        OrthoToScreenAll(view, PositionsIn(pose, model.positions, model.skin.positions))};
}

void ForEachUsedVertex(const Mesh& mesh, const std::function<void(int vertex)>& visit) {
    // Indexed by vertex though sized by the weights, so the mesh needs a weight entry for each
    // vertex that its live faces use.
    std::vector<bool> seen(mesh.weights.size());
    for (const PolyFace& face : mesh.faces) {
        if (!face.live)
            continue;
        for (const PolyFaceCorner& corner : face.Corners()) {
            if (!seen[corner.vertex])
                visit(corner.vertex);
            seen[corner.vertex] = true;
        }
    }
}

void AddFaceOutline(ScreenStrokes& strokes, const MeshOnScreen& shown, const PolyFace& face, Rgba lineColor,
                    Rgba pointColor) {
    for (int corner = 0; corner < face.cornerCount; ++corner)
        AddEdge(strokes, shown, face, corner, lineColor, pointColor);
}

void DrawWireframe(const MeshOnScreen& shown, Rgba color) {
    DrawWireframe(shown, [color](int /*vertex*/) { return color; });
}

void DrawWireframe(const MeshOnScreen& shown, const std::function<Rgba(int vertex)>& colorOf) {
    ScreenStrokes strokes;
    for (const PolyFace& face : shown.mesh.faces) {
        for (int corner = 0; face.live && corner < face.cornerCount; ++corner) {
            // An edge shared by two faces is added by both. Where one runs from vertex 4 to 5 and
            // the other from 5 to 4, it is added once in the colour of each.
            const Rgba color = colorOf(face.corners[corner].vertex);
            AddEdge(strokes, shown, face, corner, color, color);
        }
    }
}

void DrawSelectedVertices(const MeshOnScreen& shown, int reach) {
    const auto& selected = Selection().vertices;
    ScreenStrokes strokes;
    ForEachUsedVertex(shown.mesh, [&](int vertex) {
        if (selected[vertex])
            strokes.AddSquare(shown.points[vertex], reach, kYellow);
    });
}

}  // namespace qz
