#pragma once

#include <bitset>

#include "model/mesh.h"

namespace qz {

// What a drag on the UV canvas does to a UV, or to a group's planar projection. `delta` is the movement in
// canvas units (pixels at a scale of 1); `canvasScale` is the canvas's pixels per texture pixel.

// 1.28 texture widths for each 100 units.
Vec2 MovedUv(Vec2 uv, Point delta, Size texture);

// Turns about the texture's centre, with the canvas's proportions. Half a degree for each unit that the
// cursor goes left or down, at a scale of 1.
Vec2 RotatedUv(Vec2 uv, Point delta, float canvasScale, Size canvas);

// Away from the texture's centre or towards it: rightwards and upwards grow.
Vec2 ScaledUv(Vec2 uv, Point delta, float canvasScale);

// The texture follows the cursor on the model.
void MoveProjection(PolyGroup& group, Point delta);
// Rightwards and upwards shrink the texture on the model.
void ScaleProjection(PolyGroup& group, Point delta);

constexpr bool IsPlanar(UvProjection projection) {
    return projection == UvProjection::FRONT || projection == UvProjection::TOP ||
           projection == UvProjection::SIDE;
}

// In each selected live face, every corner takes the UV of the corner before it, and the first that of the
// last.
void RotateCornerUvs(Mesh& mesh, const std::bitset<kMaxPolygons>& selectedFaces);

// Applies `edit` to each selected entry of the mesh's UV table.
template <typename Edit>
void EditSelectedUvs(Mesh& mesh, const std::bitset<kMaxVertices>& selected, const Edit& edit) {
    for (int entry = 0; entry < std::min(CountOf(mesh.uvs), kMaxVertices); ++entry) {
        if (selected[entry])
            mesh.uvs[entry] = edit(mesh.uvs[entry]);
    }
}

}  // namespace qz
