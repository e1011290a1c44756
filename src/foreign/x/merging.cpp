/*
 * Flattens the frame tree of a document into one model. A recursive walk turns the tree into a
 * flat list of meshes with their accumulated transforms, then each mesh is copied in turn,
 * vertices before triangles, into one ImportedModel. Positions, UVs and normals stay parallel, so
 * one index serves all three. Once `imported.incomplete` is set, no further mesh is begun, but
 * what has been added is kept.
 */
#include "foreign/x/merging.h"

#include <set>

#include "foreign/model_building.h"
#include "model/unique_table.h"

namespace qz {
namespace {

constexpr float kImportScale = 5.0f;
constexpr int kMaxMaterials = 32;

struct Instance {
    const XMesh* mesh = nullptr;
    Matrix4 transform;
};

struct Gathering {
    const XDocument& document;
    std::set<int> referencedMeshes;
    std::vector<Instance> instances;
    int visits = 0;
};

// Walks depth first and applies a frame's own transform before its parent's. The depth limit ends
// a loop of references. The visit count, shared by the whole walk, ends a tree that multiplies: if
// each frame names the next one twice, level 20 alone has a million visits. False gives up the
// whole import, not just this branch.
bool GatherInstances(Gathering& gathering, const XFrame& frame, const Matrix4& parent, int depth) {
    const XDocument& document = gathering.document;
    const Matrix4 transform = frame.transform * parent;
    for (const XChild& child : frame.children) {
        if (depth > kMaxXDepth || ++gathering.visits > kMaxXObjects)
            return false;
        // A child known to be a frame is never looked up among the meshes. One found in neither
        // list is passed over.
        const auto mesh = child.kind != XChild::Kind::FRAME ? document.meshes.Find(child.link) : std::nullopt;
        if (mesh) {
            // A mesh at the top level that frames refer to is only their pattern.
            if (depth > 0 || !gathering.referencedMeshes.contains(*mesh))
                gathering.instances.push_back({&document.meshes.objects[*mesh], transform});
        } else if (const auto inner = document.frames.Find(child.link)) {
            if (!GatherInstances(gathering, document.frames.objects[*inner], transform, depth + 1))
                return false;
        }
    }
    return true;
}

std::set<int> FindReferencedMeshes(const XDocument& document) {
    std::set<int> meshes;
    for (const XFrame& frame : document.frames.objects) {
        for (const XChild& child : frame.children) {
            if (const auto mesh = document.meshes.Find(child.link);
                mesh && child.kind == XChild::Kind::REFERENCE)
                meshes.insert(*mesh);
        }
    }
    return meshes;
}

// By the inverse transpose, which keeps a normal upright on its surface under uneven scaling.
Vec3 TransformNormal(Vec3 normal, const Matrix4& matrix) {
    // The cross products of the rows are the inverse transpose times the determinant, so no
    // division is needed. With x scaled by 2, the three become (1,0,0), (0,2,0) and (0,0,2), and
    // the normal (1,1,0) turns to the direction (1,2,0).
    const auto row = [&](int index) {
        return Vec3{matrix.m[index][0], matrix.m[index][1], matrix.m[index][2]};
    };
    const Vec3 x = CrossVec3(row(1), row(2));
    const Vec3 y = CrossVec3(row(2), row(0));
    const Vec3 z = CrossVec3(row(0), row(1));
    const Vec3 turned = NormalizeVector(x * normal.x + y * normal.y + z * normal.z);
    // The dot product is the determinant. It is negative for a mirroring matrix, whose cross
    // products point the opposite way.
    return DotVec3(row(0), x) < 0.0f ? -turned : turned;
}

// A file gives normals to corners, and the model gives them to vertices. So a vertex takes the normal of its
// first corner, and a copy of it is appended for each different normal.
class VertexSplitter {
public:
    VertexSplitter(PolyModel& model, size_t mostCorners) : model_(model), variants_(mostCorners) {}

    // If vertex 7 first comes with normal A, it keeps its number. A later corner with B gets a
    // copy, say 24, and further corners of 7 with B find 24 again through the table. Normals must
    // be exactly equal to share a vertex.
    int VertexWithNormal(int vertex, Vec3 normal) {
        if (!hasNormal_[vertex]) {
            hasNormal_[vertex] = true;
            model_.normals[vertex] = normal;
        }
        if (model_.normals[vertex] == normal)
            return vertex;
        const int variant = variants_.Add({static_cast<float>(vertex), normal});
        // A number equal to the count means a new variant. An entry is pushed even when no copy
        // could be made, or later numbers would no longer match.
        if (variant == CountOf(copies_))
            copies_.push_back(AppendCopy(vertex, normal));
        return copies_[variant];
    }

private:
    struct Variant {
        float vertex = 0.0f;
        Vec3 normal;

        bool operator==(const Variant&) const = default;
    };

    // In a full table the corner keeps its vertex: a soft edge is a smaller loss than a hole.
    int AppendCopy(int vertex, Vec3 normal) {
        if (CountOf(model_.positions) == kMaxVertices)
            return vertex;
        model_.positions.push_back(model_.positions[vertex]);
        model_.uvs.push_back(model_.uvs[vertex]);
        model_.normals.push_back(normal);
        return CountOf(model_.positions) - 1;
    }

    PolyModel& model_;
    std::bitset<kMaxVertices> hasNormal_;
    UniqueTable<Variant> variants_;
    std::vector<int> copies_;  // By variant.
};

void AddVertices(ImportedModel& imported, const Instance& instance) {
    PolyModel& model = imported.model;
    const XMesh& mesh = *instance.mesh;
    for (size_t vertex = 0; vertex < mesh.positions.size() && !imported.incomplete; ++vertex) {
        AddVertex(imported, TransformPoint(mesh.positions[vertex], instance.transform) * kImportScale);
        if (!imported.incomplete)
            model.uvs.push_back(EntryOrDefault(mesh.uvs, vertex));
    }
    model.normals.resize(model.positions.size());
}

void AddInstance(ImportedModel& imported, const Instance& instance, VertexSplitter& splitter) {
    const XMesh& mesh = *instance.mesh;
    const int base = CountOf(imported.model.positions);
    AddVertices(imported, instance);
    const bool moved = instance.transform != Matrix4{};
    for (size_t index = 0; index < mesh.triangles.size(); ++index) {
        const XTriangle& triangle = mesh.triangles[index];
        PolyFace* face = AddFaceOnVertices(
            imported, std::array{base + triangle[0], base + triangle[1], base + triangle[2]});
        // The splitter appends to the vertex lists but not to the faces, so `face` stays valid in
        // this loop.
        for (int number = 0; face && number < face->cornerCount; ++number) {
            PolyFaceCorner& corner = face->corners[number];
            if (!mesh.normalTriangles.empty()) {
                const Vec3 given = mesh.normals[mesh.normalTriangles[index][number]];
                const Vec3 normal = moved ? TransformNormal(given, instance.transform) : given;
                corner.vertex = static_cast<uint16_t>(splitter.VertexWithNormal(corner.vertex, normal));
            }
            // Must follow the split, since a copy has its own UV entry at its own index.
            corner.uv = corner.vertex;
        }
    }
}

// All names are noted, but the model has one group and so shows the first texture alone.
void AddTextures(ImportedModel& imported, const XDocument& document, const std::vector<Instance>& instances) {
    int materialsSeen = 0;
    for (const Instance& instance : instances) {
        for (const XLink& link : instance.mesh->materials) {
            // Repeated and unknown links count too. The break leaves only the inner loop, but the
            // count never falls, so later meshes stop at their first link.
            if (++materialsSeen > kMaxMaterials)
                break;
            const auto material = document.materials.Find(link);
            if (material && !document.materials.objects[*material].texture.empty())
                AddTextureName(imported, document.materials.objects[*material].texture);
        }
    }
    PolyGroup& group = imported.model.groups[0];
    group.texture = UseTexture(imported.model, 1);
    // Also when the name was dropped: the UVs are still the file's.
    if (imported.model.textures.size() > 1)
        group.projection = UvProjection::HAND_EDITED;
}

}  // namespace

std::optional<ImportedModel> MergeXMeshes(const XDocument& document) {
    Gathering gathering{document, FindReferencedMeshes(document)};
    if (!GatherInstances(gathering, document.root, {}, 0))
        return std::nullopt;

    // Capping after each addition keeps the sum from overflowing and bounds the memory reserved
    // below.
    int triangles = 0;
    for (const Instance& instance : gathering.instances)
        triangles = std::min(triangles + CountOf(instance.mesh->triangles), kMaxPolygons);
    ImportedModel imported;
    imported.model.faces.reserve(triangles);
    // Each corner adds at most one variant. The splitter refers to `imported.model`, so that must
    // not be moved from until the last instance is added.
    VertexSplitter splitter(imported.model, triangles * std::tuple_size_v<XTriangle>);
    for (const Instance& instance : gathering.instances) {
        if (!imported.incomplete)
            AddInstance(imported, instance, splitter);
    }
    if (imported.model.faces.empty())
        return std::nullopt;
    AddTextures(imported, document, gathering.instances);
    return FinishModel(std::move(imported));
}

}  // namespace qz
