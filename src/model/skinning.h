#pragma once

#include <array>

#include "model/hierarchy.h"
#include "model/matrix.h"
#include "model/mesh.h"

namespace qz {

// For each bone, the matrix that takes a vertex from the rest pose to the current one. Bones that do not
// exist have the identity, as the root has.
using SkinMatrices = std::array<Matrix4, kMaxBones>;

// `poses` holds a `restPosition` and a posed `matrix` for each bone.
SkinMatrices MakeSkinMatrices(const auto& poses, int boneCount) {
    SkinMatrices matrices;
    for (int bone = 1; bone < boneCount; ++bone)
        matrices[bone] = MakeTranslationMatrix(-poses[bone].restPosition) * poses[bone].matrix;
    return matrices;
}

inline const Matrix4& SkinMatrixOf(const SkinMatrices& matrices, uint16_t bone) {
    return matrices[bone < kMaxBones ? bone : 0];
}

inline Vec3 SkinVertex(Vec3 position, const VertexWeight& weight, const SkinMatrices& matrices) {
    const Vec3 a = TransformPoint(position, SkinMatrixOf(matrices, weight.boneA));
    if (!weight.IsBlended())
        return a;
    const Vec3 b = TransformPoint(position, SkinMatrixOf(matrices, weight.boneB));
    return a + (b - a) * (1.0f - weight.weight);
}

}  // namespace qz
