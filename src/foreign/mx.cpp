#include "foreign/mx.h"

#include <algorithm>
#include <bitset>
#include <span>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/text.h"
#include "foreign/model_building.h"
#include "foreign/packed_color.h"
#include "model/normals.h"

namespace qz {
namespace {

constexpr std::string_view kMagic{"MXF\0", 4};
constexpr int kVersion = 256;
constexpr int kHeaderBytes = 32;
constexpr int kObjectBytes = 60;
constexpr int kFaceBytes = 168;
constexpr int kNameBytes = 16;
constexpr int kMaxFaces = 2000;
constexpr int kMaxNames = 32;
constexpr std::string_view kTextureExtension = ".bmp";

// Both directions assume this of an image that is missing, so that its UVs survive the round trip.
constexpr Size kAssumedImageSize{256, 256};

Vec2 PixelsPerUnit(Size image) {
    const Size size = image.width > 0 && image.height > 0 ? image : kAssumedImageSize;
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

// Turns the file's axes into the model's, and back.
Vec3 FlipAxes(Vec3 v) {
    return {v.x, -v.y, -v.z};
}

// The section's size is in the header; its offset is not trusted, as the sections follow each other.
size_t ReadSectionSize(ByteReader& in) {
    const uint32_t size = in.U32();
    in.Skip(sizeof(int32_t));
    return size;
}

// The model's texture entry for each of the file's texture numbers.
std::vector<int> ReadTextures(ByteReader in, ImportedModel& imported, const TextureSizeLookup& textureSize) {
    std::vector<int> entries;
    while (in.Remaining() >= kNameBytes && CountOf(entries) < kMaxNames) {
        const std::string stem = in.FixedText(kNameBytes);
        const std::string name = stem + std::string(kTextureExtension);
        const int entry = stem.empty() ? 0 : UseTexture(imported.model, AddTextureName(imported, name));
        if (entry != 0)
            imported.model.textures[entry].size = textureSize(name);
        entries.push_back(entry);
    }
    return entries;
}

// The last corner comes first.
std::array<Vec3, kMaxCorners> ReadCornerVectors(ByteReader& in) {
    std::array<Vec3, kMaxCorners> vectors;
    for (int corner = kMaxCorners - 1; corner >= 0; --corner) {
        vectors[corner] = FlipAxes({in.F32(), in.F32(), in.F32()});
        in.Skip(sizeof(float));
    }
    return vectors;
}

void ReadFace(ByteReader& in, ImportedModel& imported, const std::vector<int>& textureEntries) {
    static_assert(kMaxFaces <= kMaxPolygons);
    PolyModel& model = imported.model;
    PolyFace& face = *AddSeparateFace(imported, ReadCornerVectors(in));
    for (const Vec3 normal : ReadCornerVectors(in))
        model.normals.push_back(normal);
    std::array<Vec2, kMaxCorners> pixels;
    for (Vec2& pixel : pixels)
        pixel = {in.F32(), in.F32()};
    model.colors.resize(model.positions.size(), UnpackRgb(in.U32()));
    const int texture = EntryOrDefault(textureEntries, in.Number<int16_t>());
    SetFaceGroup(model, face, in.Number<int16_t>());
    model.groups[face.group].texture = texture;

    const Vec2 scale = PixelsPerUnit(model.textures[texture].size);
    for (const Vec2 pixel : pixels)
        model.uvs.push_back({pixel.x / scale.x, pixel.y / scale.y});
    for (PolyFaceCorner& corner : face.Corners())
        corner.color = corner.uv = corner.vertex;
}

// The export stores its normals in another order, and with other signs, than files from elsewhere have. Read
// like those they would light the model from the wrong side, so the faces decide which kind of file this is.
void TurnExportedNormals(PolyModel& model) {
    std::vector<Vec3> turned(model.normals.size());
    float gain = 0.0f;
    for (const PolyFace& face : model.faces) {
        const Vec3 outwards = FaceNormal(face, model.positions);
        for (int corner = 0; corner < kMaxCorners; ++corner) {
            const int vertex = face.corners[corner].vertex;
            turned[vertex] = FlipAxes(model.normals[face.corners[kMaxCorners - 1 - corner].vertex]);
            gain += DotVec3(turned[vertex] - model.normals[vertex], outwards);
        }
    }
    if (gain > 0.0f)
        model.normals = std::move(turned);
}

int TextureOfFace(const PolyModel& model, const PolyFace& face) {
    return TextureIndexOf(model, model.groups[GroupIndexOf(model, face)]);
}

// Nothing when the import would not arrive at the same file name.
std::optional<std::string> EncodeStem(std::string_view name) {
    if (name.size() <= kTextureExtension.size())
        return std::nullopt;
    const std::string_view stem = name.substr(0, name.size() - kTextureExtension.size());
    if (!EqualsIgnoringCase(name.substr(stem.size()), kTextureExtension) || !FitsField(stem, kNameBytes))
        return std::nullopt;
    return EncodeCp932(stem);
}

// What the file holds of the model's textures: a name entry for each texture number, empty where MX can't
// name the texture, and the size in pixels that each one's UVs are measured in.
struct MxTextures {
    std::vector<std::string> stems;  // Entry 0 stands for no texture.
    std::vector<Vec2> scales;
    std::bitset<kMaxNames + 1> onFaces;
    int faceCount = 0;
    int nameCount = 0;  // The import takes this for the number of groups, too.
};

MxTextures LayOutTextures(const PolyModel& model) {
    MxTextures layout;
    for (const PolyFace& face : model.faces) {
        if (!face.IsSurface())
            continue;
        const int texture = TextureOfFace(model, face);
        layout.onFaces[texture] = true;
        layout.nameCount = std::max({layout.nameCount, GroupIndexOf(model, face) + 1, texture});
        ++layout.faceCount;
    }
    for (int entry = 0; entry <= layout.nameCount; ++entry) {
        const ModelTexture texture = entry == 0 ? ModelTexture{} : EntryOrDefault(model.textures, entry);
        const auto stem = texture.used ? EncodeStem(texture.name) : std::nullopt;
        layout.stems.push_back(stem.value_or(""));
        // The import finds no image for an empty entry, and measures its faces' UVs as if it had one.
        layout.scales.push_back(PixelsPerUnit(stem ? texture.size : Size{}));
    }
    return layout;
}

void WriteHeader(ByteWriter& out, int faceCount, int nameCount) {
    out.Raw(AsBytes(kMagic));
    out.I32(kVersion);
    int offset = kHeaderBytes;
    for (const int size : {kObjectBytes, faceCount * kFaceBytes, nameCount * kNameBytes}) {
        out.I32(size);
        out.I32(offset);
        offset += size;
    }
}

void WriteVector(ByteWriter& out, Vec3 v, float w) {
    out.Number(std::array{v.x, v.y, v.z, w});
}

void WriteObject(ByteWriter& out, int faceCount) {
    out.Zeros(32);
    WriteVector(out, kUnitScale, 0.0f);
    out.U16(1);
    out.U16(static_cast<uint16_t>(faceCount));
    out.Zeros(8);
}

void WriteFace(ByteWriter& out, const PolyModel& model, const MxTextures& textures, const PolyFace& face) {
    std::array<PolyFaceCorner, kMaxCorners> corners = face.corners;
    if (face.cornerCount < kMaxCorners)
        corners.back() = corners.front();
    for (int corner = kMaxCorners - 1; corner >= 0; --corner)
        WriteVector(out, FlipAxes(model.positions[corners[corner].vertex]), 1.0f);
    // Unlike the positions, and unlike what the import expects: other programs rely on this order and sign.
    for (const PolyFaceCorner& corner : corners)
        WriteVector(out, EntryOrDefault(model.normals, corner.normal), 0.0f);

    const int texture = TextureOfFace(model, face);
    const Vec2 scale = textures.scales[texture];
    for (const PolyFaceCorner& corner : corners) {
        const Vec2 uv = EntryOrDefault(model.uvs, corner.uv);
        out.F32(uv.x * scale.x);
        out.F32(uv.y * scale.y);
    }
    out.U32(PackRgb(EntryOrDefault(model.colors, corners.back().color)));
    out.Number(static_cast<int16_t>(texture - 1));
    out.Number(static_cast<int16_t>(GroupIndexOf(model, face)));
}

void WriteName(ByteWriter& out, std::string field) {
    field.resize(kNameBytes);
    out.Raw(AsBytes(field));
}

}  // namespace

Result<ImportedModel> ImportMx(ByteSpan file, const TextureSizeLookup& textureSize) {
    ByteReader in(file);
    in.Skip(kMagic.size() + sizeof kVersion);
    const size_t objectBytes = ReadSectionSize(in);
    const size_t faceBytes = ReadSectionSize(in);
    const size_t nameBytes = ReadSectionSize(in);
    in.Skip(objectBytes);
    ByteReader faces(in.Take(faceBytes));
    const ByteReader names(in.Take(nameBytes));
    // The magic is not required; it only tells which of the two faults it is.
    if (!in.Ok())
        return FileError{AsText(file).starts_with(kMagic) ? FileFault::DAMAGED : FileFault::WRONG_FORMAT};

    ImportedModel imported;
    const std::vector<int> textureEntries = ReadTextures(names, imported, textureSize);
    EnsureGroups(imported.model, CountOf(textureEntries));
    while (faces.Remaining() >= kFaceBytes && CountOf(imported.model.faces) < kMaxFaces)
        ReadFace(faces, imported, textureEntries);
    imported.incomplete = faces.Remaining() >= kFaceBytes;
    TurnExportedNormals(imported.model);
    imported.model.draw.vertexColors = true;
    return FinishModel(std::move(imported));
}

Result<Bytes> ExportMx(const PolyModel& model) {
    const MxTextures textures = LayOutTextures(model);
    ByteWriter out;
    WriteHeader(out, textures.faceCount, textures.nameCount);
    WriteObject(out, textures.faceCount);
    for (const PolyFace& face : model.faces) {
        if (face.IsSurface())
            WriteFace(out, model, textures, face);
    }
    for (const std::string& stem : std::span(textures.stems).subspan(1))
        WriteName(out, stem);
    return out.Finish();
}

std::vector<std::string> TexturesMxLeavesOut(const PolyModel& model) {
    const MxTextures textures = LayOutTextures(model);
    std::vector<std::string> names;
    for (int entry = 1; entry < CountOf(textures.stems); ++entry) {
        if (textures.onFaces[entry] && textures.stems[entry].empty())
            names.push_back(model.textures[entry].name);
    }
    return names;
}

}  // namespace qz
