/*
 * Writes a model as one Mesh object in the binary form of X. The faces are first split into a flat
 * list of triangle corners, and positions, normals and UVs are all written from that list in the
 * same order. One numbering, 0, 1, 2 and so on, therefore serves all three. WriteObject puts the
 * type and the braces round whatever its callback writes, and nested objects are nested callbacks.
 */
#include "base/byte_writer.h"
#include "base/text.h"
#include "foreign/x.h"
#include "foreign/x/format.h"

namespace qz {
namespace {

constexpr float kExportScale = 0.2f;
constexpr int kTriangleCorners = 3;
// Three vertices of 32 bytes, two lists of indices and a material number.
constexpr size_t kBytesPerTriangle = 3 * 32 + 2 * 16 + 4;
// Room for the header, type names, braces, counts and the material. It only feeds the reservation.
constexpr size_t kMostOtherBytes = 1024;

// Three for each triangle of each face's fan. Every one becomes a vertex of its own.
std::vector<PolyFaceCorner> TriangleCorners(const PolyModel& model) {
    std::vector<PolyFaceCorner> corners;
    corners.reserve(model.faces.size() * (kMaxCorners - 2) * kTriangleCorners);
    for (const PolyFace& face : model.faces) {
        // A quad gives the corners 0, 1, 2 and 0, 2, 3. A face that is not live gives none.
        for (int last = 2; face.live && last < face.cornerCount; ++last)
            corners.insert(corners.end(), {face.corners[0], face.corners[last - 1], face.corners[last]});
    }
    return corners;
}

// The content has to be written inside the callback, since the closing brace follows as soon as it
// returns.
void WriteObject(ByteWriter& out, std::string_view type, const auto& writeContent) {
    out.Number(XCode::NAME);
    out.I32(CountOf(type));
    out.Raw(AsBytes(type));
    out.Number(XCode::OPEN_BRACE);
    writeContent();
    out.Number(XCode::CLOSE_BRACE);
}

void StartList(ByteWriter& out, XCode code, int count) {
    out.Number(code);
    out.I32(count);
}

// `valueOf` gives a struct of floats for each corner.
void WriteArray(ByteWriter& out, std::span<const PolyFaceCorner> corners, const auto& valueOf) {
    // The call inside sizeof is not carried out; only the size of its result counts. A struct of
    // three floats gives 3, so 6 corners make a list of 18 reals after the count 6.
    constexpr int kRealsEach = sizeof valueOf(PolyFaceCorner{}) / sizeof(float);
    StartList(out, XCode::INTEGER_LIST, 1);
    out.I32(CountOf(corners));
    StartList(out, XCode::REAL_LIST, CountOf(corners) * kRealsEach);
    for (const PolyFaceCorner& corner : corners)
        out.Number(valueOf(corner));
}

void WriteTriangles(ByteWriter& out, int count) {
    // The length covers the triangle count and four integers for each triangle. Two triangles make
    // 9: 2, then 3, 0, 1, 2, then 3, 3, 4, 5.
    StartList(out, XCode::INTEGER_LIST, 1 + count * (1 + kTriangleCorners));
    out.I32(count);
    for (int first = 0; first < count * kTriangleCorners; first += kTriangleCorners)
        out.Number(std::array{kTriangleCorners, first, first + 1, first + 2});
}

void WriteMaterial(ByteWriter& out, const ModelTexture& texture) {
    // White and opaque; then the specular power, the specular colour and the emissive colour, all 0.
    constexpr std::array<float, 11> kMaterial{1.0f, 1.0f, 1.0f, 1.0f};
    StartList(out, XCode::REAL_LIST, CountOf(kMaterial));
    out.Number(kMaterial);
    if (!texture.used)
        return;
    WriteObject(out, "TextureFilename", [&] {
        out.Number(XCode::STRING);
        out.FileName(texture.name, kLongField);
        out.Number(XCode::SEMICOLON);
    });
}

void WriteMaterialList(ByteWriter& out, int triangleCount, const ModelTexture& texture) {
    // Holds the number of materials, the number of triangles and a material number for each
    // triangle, all 0. Four triangles make 6 integers.
    StartList(out, XCode::INTEGER_LIST, 2 + triangleCount);
    out.I32(1);
    out.I32(triangleCount);
    out.Zeros(triangleCount * sizeof(int32_t));
    WriteObject(out, "Material", [&] { WriteMaterial(out, texture); });
}

void WriteMesh(ByteWriter& out, const PolyModel& model, std::span<const PolyFaceCorner> corners) {
    const int triangleCount = CountOf(corners) / kTriangleCorners;
    // Positions and triangles must come before the nested objects, as they are the mesh's own data
    // and are read in this order.
    WriteArray(out, corners, [&](PolyFaceCorner c) { return model.positions[c.vertex] * kExportScale; });
    WriteTriangles(out, triangleCount);
    WriteObject(out, "MeshNormals", [&] {
        WriteArray(out, corners, [&](PolyFaceCorner c) { return EntryOrDefault(model.normals, c.normal); });
        WriteTriangles(out, triangleCount);
    });
    WriteObject(out, "MeshTextureCoords", [&] {
        // UVs belong to positions in this format. Corners that share a vertex can still have
        // different UVs, because each corner was given a position of its own.
        WriteArray(out, corners, [&](PolyFaceCorner c) { return EntryOrDefault(model.uvs, c.uv); });
    });
    WriteObject(out, "MeshMaterialList",
                [&] { WriteMaterialList(out, triangleCount, EntryOrDefault(model.textures, 1)); });
}

}  // namespace

Result<Bytes> ExportX(const PolyModel& model) {
    const std::vector<PolyFaceCorner> corners = TriangleCorners(model);
    // Reached when there are no faces or none of them is live.
    if (corners.empty())
        return FileError{FileFault::CANNOT_WRITE};
    ByteWriter out;
    out.Reserve(corners.size() / kTriangleCorners * kBytesPerTriangle + kMostOtherBytes);
    out.Raw(AsBytes(kXMagic));
    // Completes the 16 bytes of the header. "bin " and "0032" must agree with the tokens and the
    // 32-bit floats written below.
    out.Raw(AsBytes("0303bin 0032"));
    WriteObject(out, "Mesh", [&] { WriteMesh(out, model, corners); });
    return out.Finish();
}

}  // namespace qz
