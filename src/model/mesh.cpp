/*
 * Names new groups and measures a mesh against the table limits.
 */
#include "model/mesh.h"

#include <algorithm>

#include "base/format.h"

namespace qz {

PolyGroup NewPolyGroup(int number) {
    return {.name = Format("グループ %d", number)};
}

int LiveFaceCount(const Mesh& mesh) {
    return static_cast<int>(std::ranges::count_if(mesh.faces, &PolyFace::live));
}

// Deleted faces count here, unlike in LiveFaceCount, because they still take up table entries. The
// weights stand for the positions, one to one.
bool HasRoomFor(const Mesh& mesh, MeshGrowth growth) {
    return CountOf(mesh.faces) + growth.faces <= kMaxPolygons &&
           CountOf(mesh.weights) + growth.vertices <= kMaxVertices &&
           CountOf(mesh.colors) + growth.colors <= kMaxVertices &&
           CountOf(mesh.uvs) + growth.uvs <= kMaxVertices;
}

}  // namespace qz
