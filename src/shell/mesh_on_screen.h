#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "model/mesh.h"
#include "render/primitives.h"
#include "shell/view_table.h"

namespace qz {

// A mesh as a flat view shows it: an orthographic view in the 3D editor, the logical screen in the 2D editor.
struct MeshOnScreen {
    const Mesh& mesh;
    std::vector<Point> points;  // One for each vertex.

    Point At(const PolyFaceCorner& corner) const { return points[corner.vertex]; }
    // The mean of its corners.
    Vec2 CenterOf(const PolyFace& face) const;
};

// False for the perspective view of a 3D model.
bool IsFlatView(const View& view);

// A mouse position in the coordinates that the overlays draw in.
Point ToOverlay(Point position);

enum class MeshPose { REST, SKINNED };

// The current 2D or 3D model. Nothing without one, or in a view that is not flat.
std::optional<MeshOnScreen> CurrentMeshIn(const View& view, MeshPose pose = MeshPose::REST);

// Visits each vertex that a live face uses, once.
void ForEachUsedVertex(const Mesh& mesh, const std::function<void(int vertex)>& visit);

// The rest is for the overlay hooks. An edge whose ends lie on one pixel is drawn as a point.

void AddFaceOutline(ScreenStrokes& strokes, const MeshOnScreen& shown, const PolyFace& face, Rgba lineColor,
                    Rgba pointColor);

inline constexpr Rgba kPosedWireColor{146, 146, 146};

// The edges of all live faces, in one colour or each in that of its first vertex.
void DrawWireframe(const MeshOnScreen& shown, Rgba color);
void DrawWireframe(const MeshOnScreen& shown, const std::function<Rgba(int vertex)>& colorOf);

// A yellow square round each, `reach` pixels to every side.
void DrawSelectedVertices(const MeshOnScreen& shown, int reach);

}  // namespace qz
