/*
 * Computes face and vertex normals, either into tables of the caller's or into a model.
 * ComputeNormals does the shared work on whatever positions it is given, rest or posed.
 * ComputePolyModelNormals passes it the rest positions, then turns the vertex normals into an
 * indexed table.
 */
#include "model/normals.h"

#include "model/unique_table.h"

namespace qz {

Vec3 FaceNormal(const PolyFace& face, std::span<const Vec3> positions) {
    const auto at = [&](int corner) { return positions[face.corners[corner].vertex]; };
    const Vec3 normal = NormalizeVector(CrossVec3(at(1) - at(0), at(2) - at(1)));
    // Corners (0,0,0), (0,0,0), (1,0,0), (0,1,0) give a zero first product, but the diagonals
    // (1,0,0) and (0,1,0) still span an area.
    if (normal != Vec3{} || face.cornerCount < kMaxCorners)
        return normal;
    // A quad can have an area although its first three corners lie in a line, as at the pole of a sphere.
    return NormalizeVector(CrossVec3(at(2) - at(0), at(3) - at(1)));
}

void ComputeNormals(std::span<const PolyFace> faces, std::span<const Vec3> positions,
                    std::vector<Vec3>& faceNormals, std::vector<Vec3>& vertexNormals) {
    faceNormals.assign(faces.size(), {});
    vertexNormals.assign(positions.size(), {});
    std::vector<uint16_t> uses(positions.size());
    for (size_t index = 0; index < faces.size(); ++index) {
        if (!faces[index].IsSurface())
            continue;
        const Vec3 normal = faceNormals[index] = FaceNormal(faces[index], positions);
        for (const PolyFaceCorner& corner : faces[index].Corners()) {
            vertexNormals[corner.vertex] += normal;
            ++uses[corner.vertex];
        }
    }
    for (size_t vertex = 0; vertex < positions.size(); ++vertex) {
        // One use is already its own mean, and none would divide by zero. Normals (1,0,0) and
        // (0,1,0) give (0.5,0.5,0), which is shorter than a unit.
        if (uses[vertex] > 1)
            vertexNormals[vertex] = vertexNormals[vertex] / uses[vertex];
    }
}

void ComputeFaceNormals(PolyModelContent& model) {
    for (PolyFace& face : model.faces) {
        if (face.IsSurface())
            face.normal = FaceNormal(face, model.positions);
    }
}

void ComputePolyModelNormals(PolyModel& model) {
    Skin& skin = model.skin;
    // The skin's normal tables serve as working space here and hold rest normals until the model
    // is skinned again.
    ComputeNormals(model.faces, model.positions, skin.faceNormals, skin.vertexNormals);

    UniqueTable<Vec3> table(model.positions.size());
    for (size_t index = 0; index < model.faces.size(); ++index) {
        PolyFace& face = model.faces[index];
        if (!face.IsSurface())
            continue;
        face.normal = skin.faceNormals[index];
        // Add returns the place of an equal value already in the table, so corners with the same
        // normal share an entry.
        for (PolyFaceCorner& corner : face.Corners())
            corner.normal = static_cast<uint16_t>(table.Add(skin.vertexNormals[corner.vertex]));
    }
    model.normals = table.Values();
    model.rebuildBuffers = true;
}

}  // namespace qz
