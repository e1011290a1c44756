#pragma once

#include <map>
#include <optional>
#include <variant>

#include "foreign/x/tokens.h"
#include "model/matrix.h"

namespace qz {

// No real scene comes near these. A file beyond them is built to exhaust the stack, the memory or the time.
inline constexpr int kMaxXDepth = 256;
inline constexpr int kMaxXObjects = 100000;
inline constexpr size_t kMaxXNameBytes = 1024;

using XTriangle = std::array<int, 3>;

// An object where it stands, by its index, or a reference to one, by its name.
using XLink = std::variant<int, std::string>;

template <typename Object>
struct XTable {
    std::vector<Object> objects;
    std::map<std::string, int> named;

    std::optional<int> Find(const XLink& link) const {
        if (const int* index = std::get_if<int>(&link))
            return *index;
        const auto found = named.find(std::get<std::string>(link));
        return found == named.end() ? std::nullopt : std::optional(found->second);
    }
};

struct XMaterial {
    std::string texture;
};

// Every index is within its table.
struct XMesh {
    std::vector<Vec3> positions;
    std::vector<XTriangle> triangles;  // At most one more than a model holds.
    std::vector<Vec3> normals;
    std::vector<XTriangle> normalTriangles;  // One for each triangle, or none at all.
    std::vector<Vec2> uvs;                   // By position; there may be too few.
    std::vector<XLink> materials;
};

struct XChild {
    enum class Kind { FRAME, MESH, REFERENCE };

    Kind kind;
    XLink link;
};

struct XFrame {
    Matrix4 transform;
    std::vector<XChild> children;
};

// The objects of an X file that a model has a use for.
struct XDocument {
    XFrame root;  // Holds the file's top level.
    XTable<XFrame> frames;
    XTable<XMesh> meshes;
    XTable<XMaterial> materials;
};

// Nothing when the file is damaged.
std::optional<XDocument> ReadXDocument(XTokens& tokens);

}  // namespace qz
