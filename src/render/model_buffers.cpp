/*
 * Sorts a model's surface faces into device buffers, then draws those buffers in whatever pose a
 * shape has. Building must come first, since drawing goes by the buffers it finds and never
 * rebuilds them. A buffer with a bone pair keeps its rest vertices and is posed by two world
 * matrices; one without has its vertices rewritten from the shape and uploaded before each draw.
 * For that, every vertex remembers the face corner it was made from.
 */
#include "render/model_buffers.h"

#include <algorithm>
#include <map>

#include "model/poly_model_pose.h"
#include "model/unique_table.h"

namespace qz {
namespace {

using Faces = std::vector<const PolyFace*>;

// Corners that agree in these share a welded vertex; the first decides its normal and its colour.
struct WeldKey {
    gpu::Float3 position;
    Vec2 uv;

    bool operator==(const WeldKey&) const = default;
};

// The first bone's share in a vertex; nothing when the vertex needs some other bone.
std::optional<float> ShareIn(BonePair bones, const VertexWeight& weight) {
    // The order of a blended pair counts. With bones {2, 5}, an unblended vertex on bone 5 gets 0,
    // but one blended between {5, 2} gets nothing, and its face then goes to a buffer without
    // bones.
    if (weight.IsBlended())
        return bones == BonePair{weight.boneA, weight.boneB} ? std::optional(weight.weight) : std::nullopt;
    if (weight.boneA == bones.first || weight.boneA == bones.second)
        return weight.boneA == bones.first ? 1.0f : 0.0f;
    return std::nullopt;
}

// Those of the first corner; nothing for a face that they can't pose, and that would tear off its neighbours.
std::optional<BonePair> BonePairOf(const PolyModel& model, const PolyFace& face) {
    const VertexWeight& first = model.weights[face.corners[0].vertex];
    const BonePair bones{first.boneA, first.boneB};
    const auto fits = [&](const PolyFaceCorner& corner) {
        return ShareIn(bones, model.weights[corner.vertex]).has_value();
    };
    return std::ranges::all_of(face.Corners(), fits) ? std::optional(bones) : std::nullopt;
}

ModelBuffer BuildBuffer(const PolyModel& model, const Faces& faces, int group,
                        std::optional<BonePair> bones) {
    const ModelShape rest(model, false);
    const bool welds = model.vertexBufferMode != VBMODE_GROUP_LISTS;
    // Sized for the most corners the faces can have; without welding the table stays unused.
    UniqueTable<WeldKey> welded(welds ? faces.size() * kMaxCorners : 0);
    std::vector<gpu::Vertex> vertices;
    std::vector<PolyFaceCorner> corners;
    std::vector<gpu::Index> indices;
    for (const PolyFace* face : faces) {
        const GroupColors colors(model, model.draw, model.groups[GroupIndexOf(model, *face)]);
        std::array<gpu::Index, kMaxCorners> numbers{};
        for (int i = 0; i < face->cornerCount; ++i) {
            const PolyFaceCorner& corner = face->corners[i];
            gpu::Vertex vertex = rest.VertexAt(corner);
            // The table numbers its entries in step with the vertices. With five vertices made, a
            // repeated corner gets a number below 5 and is skipped, while a new one gets 5, the
            // place where its vertex is about to be pushed.
            numbers[i] = welds ? welded.Add({vertex.position, {vertex.u, vertex.v}}) : CountOf(vertices);
            if (numbers[i] < vertices.size())
                continue;
            vertex.color = colors.At(corner);
            vertex.specular = SpecularOf(model.groups[group]);
            vertex.weight = bones ? *ShareIn(*bones, model.weights[corner.vertex]) : 1.0f;
            vertices.push_back(vertex);
            corners.push_back(corner);
        }
        for (const gpu::Index corner : FanOf(face->cornerCount))
            indices.push_back(numbers[corner]);
    }
    // Must be made before the return below moves the vertices out.
    gpu::Buffer onDevice(gpu::Primitive::TRIANGLES, vertices, indices);
    return {group, bones, std::move(vertices), std::move(corners), std::move(onDevice)};
}

// A welded model keeps the normals of its rest pose.
void FollowSkin(ModelBuffer& buffer, const ModelShape& shape) {
    const PolyModel& model = shape.Model();
    for (size_t i = 0; i < buffer.vertices.size(); ++i) {
        // An edit that did not ask for a rebuild may have taken the vertex away.
        if (!IsIndexOf(buffer.corners[i].vertex, model.positions))
            continue;
        // Done for an unposed shape too, which brings back the rest positions after an earlier
        // draw left a pose here.
        buffer.vertices[i].position = ToDevice(shape.Position(buffer.corners[i]));
        if (model.vertexBufferMode != VBMODE_WELDED)
            buffer.vertices[i].normal = ToDevice(shape.Normal(buffer.corners[i]));
    }
    buffer.onDevice.Update(buffer.vertices);
}

}  // namespace

void BuildPolyModelStaticBuffers(PolyModel& model, ModelBuffers& buffers) {
    if (!model.rebuildBuffers && !buffers.empty())
        return;
    model.rebuildBuffers = false;
    // Cleared before the mode is looked at, so that a model switched to arrays keeps no old
    // buffers.
    buffers.clear();
    const PolyVertexBufferMode mode = model.vertexBufferMode;
    if (mode == VBMODE_ARRAYS)
        return;

    // The map's order becomes the buffers' order: by group, and within it the faces without a bone
    // pair first.
    std::map<std::pair<int, std::optional<BonePair>>, Faces> facesByBuffer;
    for (const PolyFace& face : model.faces) {
        if (!face.IsSurface())
            continue;
        const int group = mode == VBMODE_GROUP_LISTS ? GroupIndexOf(model, face) : 0;
        const auto bones = mode == VBMODE_BONE_PAIRS ? BonePairOf(model, face) : std::nullopt;
        facesByBuffer[{group, bones}].push_back(&face);
    }
    for (const auto& [key, faces] : facesByBuffer)
        buffers.push_back(BuildBuffer(model, faces, key.first, key.second));
}

void DrawModelBuffers(ModelBuffers& buffers, int group, const ModelShape& shape, const Matrix4& world,
                      const gpu::State& state) {
    const SkinMatrices matrices = shape.IsPosed() ? MakeSkinMatrices(shape.Model()) : SkinMatrices{};
    const auto worldOf = [&](uint16_t bone) { return ToDevice(SkinMatrixOf(matrices, bone) * world); };
    for (ModelBuffer& buffer : buffers) {
        if (buffer.group != group)
            continue;
        if (buffer.bones)
            gpu::SetWorld(worldOf(buffer.bones->first), worldOf(buffer.bones->second));
        else
            FollowSkin(buffer, shape);
        buffer.onDevice.Draw(state);
        // Set back after each buffer, because the next may have no bones, and its vertices are
        // already posed.
        gpu::SetWorld(ToDevice(world));
    }
}

}  // namespace qz
