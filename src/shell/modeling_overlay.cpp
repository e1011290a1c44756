/*
 * Draws the mesh being edited and its selection. The perspective view gets only marks for the
 * selection, through DrawModelingMode3DScene, while flat views get the whole wireframe through
 * DrawModelingOverlay. IsFlatView divides the work between the two, so a view never gets both
 * kinds of marks. Whether faces or vertices are marked follows the selection's face mode.
 */
#include "shell/modeling_overlay.h"

#include "render/camera.h"
#include "render/device_types.h"
#include "shell/editor_tools.h"
#include "shell/guides.h"
#include "shell/mesh_on_screen.h"
#include "shell/mesh_selection.h"
#include "shell/modes.h"
#include "shell/rubber_band.h"
#include "shell/settings.h"
#include "shell/underlays.h"
#include "shell/views.h"

namespace qz {
namespace {

constexpr int kVertexMarkReach = 2;
constexpr Rgba kEdgeGrey{196, 196, 196};
constexpr Rgba kSelectedEdge{128, 255, 255};

void MarkVerticesInPerspective(const PolyModel& model) {
    const Projector project(GetCamera(), DrawnView().clientSize);
    const auto& selected = Selection().vertices;
    ScreenStrokes strokes;
    for (int vertex = 0; vertex < CountOf(model.positions); ++vertex) {
        if (!selected[vertex])
            continue;
        // Vertices whose projected z is negative get no mark.
        if (const Vec3 at = project(model.positions[vertex]); at.z >= 0.0f)
            strokes.AddSquare(TruncateToPoint(ToVec2(at)), kVertexMarkReach, kYellow);
    }
}

void MarkFacesInPerspective(const PolyModel& model) {
    // Far enough not to sink into the face.
    constexpr float kLift = 0.01f;
    // Moves each corner 0.01 along its own normal, with a default for an index that has no normal.
    const auto lifted = [&](const PolyFaceCorner& corner) {
        return model.positions[corner.vertex] + EntryOrDefault(model.normals, corner.normal) * kLift;
    };
    ForEachSelectedFace(model, Selection(), [&](const PolyFace& face) {
        for (int corner = 0; corner < face.cornerCount; ++corner) {
            // The remainder closes the outline: in a face of four, corner 3 joins corner 0.
            DrawLine3D(lifted(face.corners[corner]), lifted(face.corners[(corner + 1) % face.cornerCount]),
                       {0, 255, 255, 64});
        }
    });
}

Rgba EdgeColor() {
    if (Mode().main == MODE_2D_MODEL)
        return {0, 0, 0, 128};
    return DrawnView().layout.projection == PROJ_FRONT ? Rgba{208, 208, 208} : kEdgeGrey;
}

void DrawUnmarkedFaces(const MeshOnScreen& shown) {
    const SelectionBuffers& selection = Selection();
    const Rgba color = EdgeColor();
    ScreenStrokes strokes;
    for (int index = 0; index < CountOf(shown.mesh.faces); ++index) {
        const PolyFace& face = shown.mesh.faces[index];
        // In face mode the selected faces are left to DrawSelectedFaces. In vertex mode all live
        // faces are drawn here, whatever their flags say.
        if (face.live && !(selection.faceSelectMode && selection.faces[index]))
            AddFaceOutline(strokes, shown, face, color, kEdgeGrey);
    }
}

void AddNormal(ScreenStrokes& strokes, const MeshOnScreen& shown, const PolyFace& face) {
    constexpr float kLength = 12.0f;
    constexpr Rgba kColor{0, 255, 255, 128};
    Vec3 sum;
    for (const PolyFaceCorner& corner : face.Corners())
        sum += EntryOrDefault(CurrentPolyModel()->normals, corner.normal);
    // The mean of the corners' normals, scaled to 12 pixels: four equal unit normals add up to
    // length 4, and 4 * (12 / 4) = 12.
    const Vec3 normal = sum * (kLength / face.cornerCount);
    const OrthoAxes axes = AxesOf(DrawnView().layout.projection);
    const Vec2 center = shown.CenterOf(face);
    const Point from = TruncateToPoint(center);
    // The view's plane keeps only two of the three components, so a tilted normal looks shorter,
    // and one straight along the line of sight becomes a point. Up is negated because y grows
    // downwards: from (100, 80), 12 up ends at (100, 68).
    const Point to = TruncateToPoint(center + Vec2{normal.*axes.right, -(normal.*axes.up)});
    if (from == to)
        strokes.AddPoint(from, kColor);
    else
        strokes.AddLine(from, to, kColor);
}

void DrawSelectedFaces(const MeshOnScreen& shown) {
    // The test of the mode is needed, since AddNormal dereferences the current 3D model.
    const bool showsNormals = Options().showNormals && Mode().main == MODE_3D_MODEL;
    ScreenStrokes strokes;
    ForEachSelectedFace(shown.mesh, Selection(), [&](const PolyFace& face) {
        AddFaceOutline(strokes, shown, face, kSelectedEdge, kSelectedEdge);
        if (showsNormals && face.IsSurface())
            AddNormal(strokes, shown, face);
    });
}

}  // namespace

void DrawModelingMode3DScene() {
    const PolyModel* model = CurrentPolyModel();
    if (!model || IsFlatView(DrawnView()))
        return;
    if (Selection().faceSelectMode)
        MarkFacesInPerspective(*model);
    else
        MarkVerticesInPerspective(*model);
}

void DrawModelingOverlay() {
    // The underlay and the grid come before the mesh so that they lie beneath it, and before the
    // return so that they show without a model too.
    DrawUnderlay();
    DrawOrthoGrid();
    const auto shown = CurrentMeshIn(DrawnView());
    if (!shown)
        return;
    DrawUnmarkedFaces(*shown);
    if (Selection().faceSelectMode)
        DrawSelectedFaces(*shown);
    else
        DrawSelectedVertices(*shown, kVertexMarkReach);
    if (Tools().Selects())
        DrawRubberBand();
}

// One point gives a dot, and two give only the dimmed line between them, since the white lines
// start at three points. With three, two white lines and the dimmed closing one make the triangle.
// Without points `last` is -1 and nothing is drawn.
void DrawFaceInProgress(std::span<const Point> points) {
    const int last = CountOf(points) - 1;
    ScreenStrokes strokes;
    if (last == 0)
        strokes.AddPoint(points[0], kWhite);
    for (int point = 1; point <= last && last >= 2; ++point)
        strokes.AddLine(points[point - 1], points[point], kWhite);
    if (last >= 1)
        strokes.AddLine(points[last], points[0], {255, 255, 255, 128});
}

}  // namespace qz
