#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/numbers.h"
#include "model/vectors.h"

namespace qz {

inline constexpr int kMaxCorners = 4;
inline constexpr int kMaxPolygons = 10000;
// This also limits the normal, colour and UV tables.
inline constexpr int kMaxVertices = kMaxCorners * kMaxPolygons;
inline constexpr int kMaxTextures = 32;
inline constexpr int kMaxGroups = 32;

struct VertexWeight {
    uint16_t boneA = 0;
    uint16_t boneB = 0;
    float weight = 0.0f;    // Bone A's share.
    bool automatic = true;  // Whether the vertex is handed to the nearest bone when the bones change.

    // With a share of 0, as with 1, the vertex follows bone A alone.
    bool IsBlended() const { return weight > 0.0f && weight < 1.0f; }

    bool operator==(const VertexWeight&) const = default;
};

struct PolyFaceCorner {
    uint16_t vertex = 0;
    uint16_t normal = 0;
    uint16_t color = 0;
    uint16_t uv = 0;

    bool operator==(const PolyFaceCorner&) const = default;
};

struct PolyFace {
    bool live = true;  // A deleted face stays in the table, and its indices may point nowhere.
    uint8_t cornerCount = 0;
    std::array<PolyFaceCorner, kMaxCorners> corners;
    int group = 0;
    Vec3 normal;  // In the rest pose.

    std::span<PolyFaceCorner> Corners() { return {corners.data(), cornerCount}; }
    std::span<const PolyFaceCorner> Corners() const { return {corners.data(), cornerCount}; }

    // Not deleted, and neither a point nor a line.
    bool IsSurface() const { return live && cornerCount >= 3; }

    bool operator==(const PolyFace&) const = default;
};

struct ModelTexture {
    bool used = false;
    std::string name;
    Size size;  // Of the image, once it has been loaded.

    bool operator==(const ModelTexture&) const = default;
};

enum class Shading : int32_t { HIDDEN, POINTS, WIREFRAME, FLAT, GOURAUD, CURVED };

enum class UvProjection : uint8_t { FRONT, TOP, SIDE, CYLINDER, SPHERE, PER_FACE, HAND_EDITED = 10 };

// A material. 2D models use the fields up to the projection's scale.
struct PolyGroup {
    std::string name;
    int texture = 0;
    Color color{200.0f, 200.0f, 200.0f, 255.0f};
    Shading shading = Shading::GOURAUD;
    UvProjection projection = UvProjection::FRONT;
    Vec2 projectionOffset;
    Vec2 projectionScale{1.0f, 1.0f};
    bool doubleSided = false;
    int32_t reserved = 4;
    bool mirror = false;
    bool specular = false;
    Rgba specularColor{64, 64, 64};

    bool operator==(const PolyGroup&) const = default;
};

// The default group, named after its number.
PolyGroup NewPolyGroup(int number);

// What 2D and 3D models have in common: all of a mesh but its positions.
//
// There is one weight for each position, the vertices of every live face exist, and there is at least one
// texture entry and one group. Any other index may be a loose end, so tables are read by the functions below.
struct Mesh {
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    std::vector<VertexWeight> weights;
    std::vector<PolyFace> faces;
    std::vector<ModelTexture> textures{ModelTexture{}};  // Entry 0 stands for no texture.
    std::vector<PolyGroup> groups{NewPolyGroup(0)};
    Color color;  // Multiplied into every corner's colour.

    bool operator==(const Mesh&) const = default;
};

// White, or zero, for an index beyond the table.
template <typename Entry>
Entry EntryOrDefault(const std::vector<Entry>& table, size_t index) {
    return index < table.size() ? table[index] : Entry{};
}

// A face whose group is gone belongs to the first one.
inline int GroupIndexOf(const Mesh& mesh, const PolyFace& face) {
    return IsIndexOf(face.group, mesh.groups) ? face.group : 0;
}

// 0 when the group names an entry that is gone or empty.
inline int TextureIndexOf(const Mesh& mesh, const PolyGroup& group) {
    return IsIndexOf(group.texture, mesh.textures) && mesh.textures[group.texture].used ? group.texture : 0;
}

int LiveFaceCount(const Mesh& mesh);

// How many entries an edit appends to each table.
struct MeshGrowth {
    int faces = 0;
    int vertices = 0;
    int colors = 0;
    int uvs = 0;
};

bool HasRoomFor(const Mesh& mesh, MeshGrowth growth);

struct DrawFlags {
    bool lighting = true;
    bool vertexColors = false;  // Corners take their own colours instead of their group's.
    bool outline = false;
    float normalOffsetFactor = 1.0f;  // How far the outline stands off.

    bool operator==(const DrawFlags&) const = default;
};

enum class DisplayMode { POINTS, WIREFRAME, SOLID, WEIGHTS };

}  // namespace qz
