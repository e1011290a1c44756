#pragma once

#include "model/poly_model.h"

namespace qz {

// The unit normal of a surface from its first three corners, on the side from which they run clockwise.
// A face without area has the zero vector.
Vec3 FaceNormal(const PolyFace& face, std::span<const Vec3> positions);

// One normal for each face, and for each vertex the mean of its faces' normals, not made a unit again.
void ComputeNormals(std::span<const PolyFace> faces, std::span<const Vec3> positions,
                    std::vector<Vec3>& faceNormals, std::vector<Vec3>& vertexNormals);

// Sets each face's own normal and leaves the normal table as it is.
void ComputeFaceNormals(PolyModelContent& model);

// Sets the faces' normals, and rebuilds the normal table from the vertex normals, each value once.
void ComputePolyModelNormals(PolyModel& model);

}  // namespace qz
