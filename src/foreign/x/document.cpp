/*
 * Builds an XDocument from a token stream by recursive descent. The whole file is read as one root
 * frame; the function for each kind of object takes the data it wants and leaves nested objects to
 * a callback of ReadChildren. XReading carries the nesting depth and the number of kept objects
 * through the recursion. Errors are not passed up: Require marks the stream, and ReadXDocument
 * tests it at the end.
 */
#include "foreign/x/document.h"

#include <functional>

#include "base/text.h"
#include "model/mesh.h"

namespace qz {
namespace {

using enum XToken::Kind;

struct XReading {
    XTokens& in;
    XDocument document;
    int depth = 0;
    int objects = 0;
};

// What stands before an object's opening brace. A reference has a name and no type.
struct Heading {
    // A view of the token's text, valid only as long as that text is; the name is a copy.
    std::string_view type;
    std::string name;

    bool Is(std::string_view wanted) const { return EqualsIgnoringCase(type, wanted); }
    bool IsReference() const { return type.empty(); }
};

bool LooksLikeNumber(std::string_view word) {
    return word.find_first_of("0123456789+-.") == 0;
}

// A name with blanks in it comes as several tokens.
void AppendToName(XTokens& in, std::string& name, std::string_view word) {
    // The parts are joined without blanks, here and in references alike, so "Left Arm" is
    // "LeftArm" in both and still matches.
    in.Require(name.size() + word.size() <= kMaxXNameBytes);
    if (in.Ok())
        name += word;
}

// The opening brace has been read already and the closing one is read here, so a reference never
// changes the depth.
Heading ReadReference(XTokens& in) {
    Heading reference;
    for (XToken token = in.Next(); in.Ok() && token.kind != CLOSE_BRACE; token = in.Next()) {
        in.Require(token.kind != END && token.kind != OPEN_BRACE);
        AppendToName(in, reference.name, token.text);
    }
    return reference;
}

// Passes over data up to the next child: into an object, or past a reference. Nothing at the end of the
// parent.
std::optional<Heading> NextChild(XReading& reading) {
    XTokens& in = reading.in;
    for (Heading heading;;) {
        const XToken token = in.Next();
        if (token.kind == OPEN_BRACE)
            return heading.IsReference() ? ReadReference(in) : heading;
        if (token.kind == CLOSE_BRACE || token.kind == END) {
            // Only the top level may end with the file, and then with no heading left over. A
            // nested object needs its closing brace.
            in.Require(reading.depth == 0 ? token.kind == END && heading.type.empty() : token.kind != END);
            return std::nullopt;
        }
        // Data discards the words gathered so far, so a heading consists of the names right before
        // the brace. A word like a number can't be a type, but may be part of a name.
        if (token.kind != NAME)
            heading = {};
        else if (!heading.type.empty())
            AppendToName(in, heading.name, token.text);
        else if (!LooksLikeNumber(token.text))
            heading.type = token.text;
    }
}

// Reads to the end of the current object. `readChild` reads what it wants of a child; the rest is skipped.
void ReadChildren(XReading& reading, const std::function<void(const Heading&)>& readChild) {
    const int depth = reading.depth;
    while (const std::optional<Heading> child = NextChild(reading)) {
        if (!child->IsReference())
            reading.in.Require(++reading.depth <= kMaxXDepth);
        readChild(*child);
        // Tells whether the callback read the child to its end. A Mesh at depth 3 is brought back
        // to 2 by its own ReadChildren; a child whose callback did nothing is still at 3, and its
        // rest is skipped here. A callback must therefore run ReadChildren at most once for a
        // child.
        if (reading.depth > depth)
            ReadChildren(reading, [](const Heading&) {});
    }
    reading.depth = depth - 1;
}

// Counts what is kept in memory.
void CountObject(XReading& reading) {
    reading.in.Require(++reading.objects <= kMaxXObjects);
}

template <typename Object>
int Store(XTable<Object>& table, const Heading& heading, Object object) {
    // When a name occurs twice, emplace keeps the first object under it. The later one can be
    // reached by index only.
    if (!heading.name.empty())
        table.named.emplace(heading.name, CountOf(table.objects));
    table.objects.push_back(std::move(object));
    return CountOf(table.objects) - 1;
}

template <typename Entry>
std::vector<Entry> ReadArray(XTokens& in, Entry (*readEntry)(XTokens&)) {
    std::vector<Entry> entries;
    // The count is merely the file's claim, so nothing is reserved for it, and the loop ends as
    // soon as the stream fails.
    for (uint32_t left = in.Integer(); left > 0 && in.Ok(); --left)
        entries.push_back(readEntry(in));
    return entries;
}

Vec2 ReadVec2(XTokens& in) {
    return {in.Real(), in.Real()};
}

Vec3 ReadVec3(XTokens& in) {
    return {in.Real(), in.Real(), in.Real()};
}

// Splits each polygon as a fan.
std::vector<XTriangle> ReadTriangles(XTokens& in, size_t tableSize) {
    std::vector<XTriangle> triangles;
    for (uint32_t left = in.Integer(); left > 0 && in.Ok(); --left) {
        XTriangle fan{};
        const uint32_t corners = in.Integer();
        for (uint32_t corner = 0; corner < corners && in.Ok(); ++corner) {
            const uint32_t index = in.Integer();
            in.Require(index < tableSize);
            // Keeps the first corner and moves the last one up. Corners 5, 6, 7, 8 give {5, 5, 6},
            // which is not stored, then {5, 6, 7} and {5, 7, 8}.
            fan = {corner == 0 ? static_cast<int>(index) : fan[0], fan[2], static_cast<int>(index)};
            // Past the limit the indices are still read and checked, but no longer stored. The one
            // triangle too many shows that the limit was exceeded.
            if (corner >= 2 && CountOf(triangles) <= kMaxPolygons)
                triangles.push_back(fan);
        }
    }
    return triangles;
}

Matrix4 ReadMatrix(XTokens& in) {
    Matrix4 matrix;
    for (auto& row : matrix.m) {
        for (float& element : row)
            element = in.Real();
    }
    return matrix;
}

int ReadMaterial(XReading& reading, const Heading& heading) {
    CountObject(reading);
    XMaterial material;
    ReadChildren(reading, [&](const Heading& child) {
        if (!child.Is("TextureFilename"))
            return;
        // The file name must be the first token after the brace. Its length is checked before it
        // is decoded.
        const XToken name = reading.in.Next();
        reading.in.Require(name.kind == STRING && name.text.size() <= kMaxXNameBytes);
        material.texture = reading.in.Decode(name.text);
    });
    return Store(reading.document.materials, heading, std::move(material));
}

void ReadMaterialList(XReading& reading, XMesh& mesh) {
    // The material numbers of the faces are not read: NextChild passes over them on its way to the
    // materials.
    ReadChildren(reading, [&](const Heading& child) {
        if (child.IsReference()) {
            CountObject(reading);
            mesh.materials.emplace_back(child.name);
        } else if (child.Is("Material")) {
            mesh.materials.emplace_back(ReadMaterial(reading, child));
        }
    });
}

int ReadMesh(XReading& reading, const Heading& heading) {
    XTokens& in = reading.in;
    XMesh mesh;
    mesh.positions = ReadArray(in, ReadVec3);
    mesh.triangles = ReadTriangles(in, mesh.positions.size());
    ReadChildren(reading, [&](const Heading& child) {
        if (child.Is("MeshNormals")) {
            mesh.normals = ReadArray(in, ReadVec3);
            mesh.normalTriangles = ReadTriangles(in, mesh.normals.size());
        } else if (child.Is("MeshTextureCoords")) {
            mesh.uvs = ReadArray(in, ReadVec2);
        } else if (child.Is("MeshMaterialList")) {
            ReadMaterialList(reading, mesh);
        }
    });
    // Triangles and normal triangles are paired by index. If a quad, which gives 2 triangles, has
    // only 3 normals, which give 1, the pairing is lost and the normals are not used.
    if (mesh.normalTriangles.size() != mesh.triangles.size())
        mesh.normalTriangles.clear();
    return Store(reading.document.meshes, heading, std::move(mesh));
}

XFrame ReadFrame(XReading& reading) {
    XFrame frame;
    const auto adopt = [&](XChild::Kind kind, XLink link) {
        CountObject(reading);
        frame.children.push_back({kind, std::move(link)});
    };
    // A child frame is stored once it has been read in full, so its index is lower than its
    // parent's. A material does not become a child of the frame; it is stored for references to
    // find by name.
    ReadChildren(reading, [&](const Heading& child) {
        if (child.IsReference())
            adopt(XChild::Kind::REFERENCE, child.name);
        else if (child.Is("Frame"))
            adopt(XChild::Kind::FRAME, Store(reading.document.frames, child, ReadFrame(reading)));
        else if (child.Is("Mesh"))
            adopt(XChild::Kind::MESH, ReadMesh(reading, child));
        else if (child.Is("Material"))
            ReadMaterial(reading, child);
        else if (child.Is("FrameTransformMatrix"))
            frame.transform = ReadMatrix(reading.in);
    });
    return frame;
}

}  // namespace

std::optional<XDocument> ReadXDocument(XTokens& tokens) {
    XReading reading{tokens};
    reading.document.root = ReadFrame(reading);
    if (!tokens.Ok())
        return std::nullopt;
    // The document is a member of a local, which a plain return would copy.
    return std::move(reading.document);
}

}  // namespace qz
