#pragma once

#include "model/poly_model.h"
#include "render/device_types.h"

namespace qz {

// A model's positions and normals in one pose. A model that has not been skinned since its last edit shows
// its rest pose.
class ModelShape {
public:
    ModelShape(const PolyModel& model, bool posed)
        : model_(model),
          posed_(posed && model.skin.positions.size() == model.positions.size() &&
                 model.skin.vertexNormals.size() == model.positions.size() &&
                 model.skin.faceNormals.size() == model.faces.size()) {}

    const PolyModel& Model() const { return model_; }
    bool IsPosed() const { return posed_; }

    Vec3 Position(const PolyFaceCorner& corner) const {
        return (posed_ ? model_.skin.positions : model_.positions)[corner.vertex];
    }

    Vec3 Normal(const PolyFaceCorner& corner) const {
        return posed_ ? model_.skin.vertexNormals[corner.vertex]
                      : EntryOrDefault(model_.normals, corner.normal);
    }

    // The face must be one of the model's own.
    Vec3 FaceNormal(const PolyFace& face) const {
        return posed_ ? model_.skin.faceNormals[&face - model_.faces.data()] : face.normal;
    }

    // All of a corner but its colours.
    gpu::Vertex VertexAt(const PolyFaceCorner& corner) const {
        const Vec2 uv = EntryOrDefault(model_.uvs, corner.uv);
        return {
            .position = ToDevice(Position(corner)), .normal = ToDevice(Normal(corner)), .u = uv.x, .v = uv.y};
    }

private:
    const PolyModel& model_;
    bool posed_;
};

// A group's or a corner's colour, multiplied by the model's.
inline Rgba Tinted(const Mesh& mesh, Color source) {
    constexpr float kPerStep = 0.003921569f;
    const Color& tint = mesh.color;
    return TruncateToRgba({tint.r * kPerStep * source.r, tint.g * kPerStep * source.g,
                           tint.b * kPerStep * source.b, tint.a * kPerStep * source.a});
}

inline Rgba VertexColorOf(const Mesh& mesh, const PolyFaceCorner& corner) {
    return Tinted(mesh, EntryOrDefault(mesh.colors, corner.color));
}

// The colours of the corners of one group, of a 3D or a 2D model.
class GroupColors {
public:
    GroupColors(const Mesh& mesh, const DrawFlags& flags, const PolyGroup& group)
        : mesh_(mesh), vertexColors_(flags.vertexColors), groupColor_(Tinted(mesh, group.color)) {}

    Rgba At(const PolyFaceCorner& corner) const {
        return vertexColors_ ? VertexColorOf(mesh_, corner) : groupColor_;
    }

private:
    const Mesh& mesh_;
    bool vertexColors_;
    Rgba groupColor_;
};

inline Rgba SpecularOf(const PolyGroup& group) {
    return group.specular ? group.specularColor : gpu::kNoSpecular;
}

// The vertex as the mirror of a group shows it.
inline gpu::Vertex Mirrored(gpu::Vertex vertex) {
    vertex.position[0] = -vertex.position[0];
    vertex.normal[0] = -vertex.normal[0];
    return vertex;
}

// Calls `visit` with each live face of a group, in their order.
void ForEachFaceOf(const Mesh& mesh, int group, auto visit) {
    for (const PolyFace& face : mesh.faces) {
        if (GroupIndexOf(mesh, face) == group && face.live)
            visit(face);
    }
}

}  // namespace qz
