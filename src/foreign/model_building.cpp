/*
 * Adds vertices, faces, textures and groups to a model while holding it to its capacities. An item
 * without room is left out, and a face that refers to a missing vertex is refused in turn by an
 * index check. FinishModel comes last, since it sizes the weights and works out normals from the
 * finished vertices and faces.
 */
#include "foreign/model_building.h"

#include <algorithm>

#include "base/text.h"
#include "model/normals.h"

namespace qz {
namespace {

// A finite number in a file can still overflow when it is scaled or transformed.
Vec3 FiniteVector(Vec3 v) {
    return {FiniteOr(v.x, 0.0f), FiniteOr(v.y, 0.0f), FiniteOr(v.z, 0.0f)};
}

void CompleteNormals(PolyModel& model) {
    Skin& skin = model.skin;
    ComputeNormals(model.faces, model.positions, skin.faceNormals, skin.vertexNormals);
    // Needs one normal for each vertex, so that the same index serves both lists and corners can
    // take their vertex number as normal number.
    for (size_t vertex = 0; vertex < model.normals.size(); ++vertex) {
        if (model.normals[vertex] == Vec3{})
            model.normals[vertex] = skin.vertexNormals[vertex];
    }
    for (size_t index = 0; index < model.faces.size(); ++index) {
        model.faces[index].normal = skin.faceNormals[index];
        for (PolyFaceCorner& corner : model.faces[index].Corners())
            corner.normal = corner.vertex;
    }
}

}  // namespace

void AddVertex(ImportedModel& imported, Vec3 position) {
    if (CountOf(imported.model.positions) < kMaxVertices)
        imported.model.positions.push_back(FiniteVector(position));
    else
        imported.incomplete = true;
}

PolyFace* AddFaceOnVertices(ImportedModel& imported, std::span<const int> vertices) {
    PolyModel& model = imported.model;
    const auto exists = [&](int vertex) { return IsIndexOf(vertex, model.positions); };
    if (CountOf(model.faces) == kMaxPolygons || !std::ranges::all_of(vertices, exists)) {
        imported.incomplete = true;
        return nullptr;
    }
    PolyFace& face = model.faces.emplace_back();
    for (const int vertex : vertices)
        face.corners[face.cornerCount++].vertex = static_cast<uint16_t>(vertex);
    // Points into the vector of faces, so it holds only until the next face is added.
    return &face;
}

PolyFace* AddSeparateFace(ImportedModel& imported, const std::array<Vec3, kMaxCorners>& positions,
                          int cornerCount) {
    std::array<int, kMaxCorners> vertices{};
    for (int corner = 0; corner < kMaxCorners; ++corner) {
        // The number is taken before the vertex is added. When the list is full it equals the
        // list's size, so AddFaceOnVertices finds no such vertex and refuses a face that uses it.
        vertices[corner] = CountOf(imported.model.positions);
        AddVertex(imported, positions[corner]);
    }
    return AddFaceOnVertices(imported, std::span(vertices).first(cornerCount));
}

int AddTextureName(ImportedModel& imported, const std::string& name) {
    std::vector<ModelTexture>& textures = imported.model.textures;
    if (CountOf(textures) == kMaxTextures)
        return 0;
    const bool fits = FitsField(name, kShortField);
    // Noted once for each name, though the call still adds an entry.
    if (!fits && std::ranges::count(imported.droppedTextures, name) == 0)
        imported.droppedTextures.push_back(name);
    textures.push_back({.name = fits ? name : ""});
    return CountOf(textures) - 1;
}

int UseTexture(PolyModel& model, int texture) {
    if (!IsIndexOf(texture, model.textures) || model.textures[texture].name.empty())
        return 0;
    model.textures[texture].used = true;
    return texture;
}

void EnsureGroups(PolyModel& model, int count) {
    while (CountOf(model.groups) < std::min(count, kMaxGroups))
        model.groups.push_back(NewPolyGroup(CountOf(model.groups)));
}

void SetFaceGroup(PolyModel& model, PolyFace& face, int group) {
    face.group = group >= 0 && group < kMaxGroups ? group : 0;
    // Group 2 in a model with one group adds two more, so the face's group exists from here on.
    EnsureGroups(model, face.group + 1);
}

ImportedModel FinishModel(ImportedModel imported) {
    PolyModel& model = imported.model;
    model.weights.resize(model.positions.size());
    // Index 0 must have an entry even if no face brought a colour.
    if (model.colors.empty())
        model.colors.emplace_back();
    if (model.uvs.empty())
        model.uvs.emplace_back();
    if (model.normals.empty())
        ComputePolyModelNormals(model);
    else
        CompleteNormals(model);
    return imported;
}

}  // namespace qz
