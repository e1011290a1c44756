/*
 * Builds polygon models in code. AddFace lays down each quad with vertices of its own and fills in
 * plain weights, colours and UVs; the builders that call it then replace the weights or UVs that
 * they need otherwise. They compute the normals last, once all faces and positions are in place.
 */
#include "support/sample_models.h"

#include "model/normals.h"

namespace qz {

PolyFace& AddFace(PolyModel& model, std::initializer_list<Vec3> corners, int group) {
    PolyFace& face = model.faces.emplace_back(PolyFace{.group = group});
    for (const Vec3 position : corners) {
        // Each size is read before the pushes below, so it is the index that the new entry is
        // about to get. Pushing first would make every index one too high.
        face.corners[face.cornerCount++] = {.vertex = static_cast<uint16_t>(model.positions.size()),
                                            .color = static_cast<uint16_t>(model.colors.size()),
                                            .uv = static_cast<uint16_t>(model.uvs.size())};
        model.positions.push_back(position);
        model.weights.push_back({.weight = 1.0f, .automatic = false});
        model.colors.emplace_back();
        model.uvs.emplace_back();
    }
    return face;
}

PolyModel SquareModel(Vec3 center, float side) {
    const auto corner = [&](float x, float y) { return center + Vec3{x, y, 0.0f} * (side / 2); };
    PolyModel model;
    AddFace(model, {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
    // Replaces the four blank UVs from AddFace, in the order of its corners. The bottom left gets
    // (0, 1) and the top left (0, 0), so V grows downwards.
    model.uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    ComputePolyModelNormals(model);
    return model;
}

PolyModel WithTexture(PolyModel model, const std::string& name) {
    // The count before the push is the index of the new texture, 0 in a model that had none. The
    // model must already have a group.
    model.groups[0].texture = CountOf(model.textures);
    model.groups[0].color = {};
    model.textures.push_back({.used = true, .name = name});
    return model;
}

PolyModel CylinderModel(float height) {
    constexpr int kSides = 8;
    constexpr float kBand = 2.0f;
    const auto point = [](int side, float y) {
        const float angle = DegreesToRadians(360.0f * static_cast<float>(side) / kSides);
        return Vec3{std::sin(angle), y, std::cos(angle)};
    };
    PolyModel model;
    // Bands are always whole. The default height of 8 gives 4 bands of 8 quads, which is 128
    // vertices; a height of 5 gives 3 bands and ends at y = 6.
    for (float y = 0; y < height; y += kBand) {
        for (int side = 0; side < kSides; ++side)
            AddFace(model,
                    {point(side, y), point(side, y + kBand), point(side + 1, y + kBand), point(side + 1, y)});
    }
    // Drops the fixed root weights that AddFace has given.
    std::ranges::fill(model.weights, VertexWeight{});
    ComputePolyModelNormals(model);
    return model;
}

PolyModel FullModel(int quads) {
    constexpr float kSide = 20.0f;
    // Rounding up keeps the rows from outnumbering the columns, so the sheet stays within its 20
    // units: 10 quads make 4 columns and 3 rows, the last of them half full.
    const int columns = TruncateToInt(std::ceil(std::sqrt(quads)));
    const auto point = [&](int column, int row) {
        const float x = kSide * column / columns - kSide / 2;
        const float y = kSide * row / columns;
        return Vec3{x, y, std::sin(x) * std::cos(y * 0.7f)};
    };

    PolyModel model;
    for (int quad = 0; quad < quads; ++quad) {
        const int column = quad % columns;
        const int row = quad / columns;
        AddFace(model, {point(column, row), point(column, row + 1), point(column + 1, row + 1),
                        point(column + 1, row)});
    }

    model.bones.resize(kMaxBones);
    // Bone 0 stays the root. The others form a chain up the sheet, each one keyed to turn about Z
    // a little further than the one below it.
    for (int bone = 1; bone < kMaxBones; ++bone) {
        model.bones[bone].parent = bone - 1;
        model.bones[bone].rest.position = {0.0f, kSide / kMaxBones, 0.0f};
        const Quaternion bent = NormalizeQuaternion({0.0f, 0.0f, 0.01f * bone, 1.0f});
        model.bones[bone].tracks.Edit(0).push_back({30, {.rotation = bent}});
    }
    for (size_t vertex = 0; vertex < model.positions.size(); ++vertex) {
        const Vec3 position = model.positions[vertex];
        // Leaves room for the second bone. With 32 bones, a vertex at y = 20 gets bone 1 + 29 =
        // 30, and its other half goes to 31, the last one.
        const auto bone = static_cast<uint16_t>(1 + TruncateToInt(position.y / kSide * (kMaxBones - 3)));
        model.weights[vertex] = {bone, static_cast<uint16_t>(bone + 1), 0.5f, false};
        model.uvs[vertex] = {position.x / kSide + 0.5f, 1.0f - position.y / kSide};
    }
    ComputePolyModelNormals(model);
    return model;
}

}  // namespace qz
