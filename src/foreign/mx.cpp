#include "foreign/mx.h"

#include <algorithm>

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

void WriteFace(ByteWriter& out, const PolyModel& model, const PolyFace& face) {
    std::array<PolyFaceCorner, kMaxCorners> corners = face.corners;
    if (face.cornerCount < kMaxCorners)
        corners.back() = corners.front();
    for (int corner = kMaxCorners - 1; corner >= 0; --corner)
        WriteVector(out, FlipAxes(model.positions[corners[corner].vertex]), 1.0f);
    // Unlike the positions, and unlike what the import expects: other programs rely on this order and sign.
    for (const PolyFaceCorner& corner : corners)
        WriteVector(out, EntryOrDefault(model.normals, corner.normal), 0.0f);

    const int texture = TextureOfFace(model, face);
    const Vec2 scale = PixelsPerUnit(texture == 0 ? Size{} : model.textures[texture].size);
    for (const PolyFaceCorner& corner : corners) {
        const Vec2 uv = EntryOrDefault(model.uvs, corner.uv);
        out.F32(uv.x * scale.x);
        out.F32(uv.y * scale.y);
    }
    out.U32(PackRgb(EntryOrDefault(model.colors, corners.back().color)));
    out.Number(static_cast<int16_t>(texture - 1));
    out.Number(static_cast<int16_t>(GroupIndexOf(model, face)));
}

void WriteName(ByteWriter& out, const ModelTexture& texture, bool needed) {
    const auto stem = texture.used ? EncodeStem(texture.name) : std::nullopt;
    if (needed && !stem)
        out.Fail({.fault = FileFault::UNSTORABLE_NAME, .name = texture.name});
    std::string field = stem.value_or("");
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
    int faceCount = 0;
    int nameCount = 0;  // The import takes this for the number of groups, too.
    std::bitset<kMaxNames + 1> texturesOnFaces;
    for (const PolyFace& face : model.faces) {
        if (!face.IsSurface())
            continue;
        const int texture = TextureOfFace(model, face);
        texturesOnFaces[texture] = true;
        nameCount = std::max({nameCount, GroupIndexOf(model, face) + 1, texture});
        ++faceCount;
    }

    ByteWriter out;
    WriteHeader(out, faceCount, nameCount);
    WriteObject(out, faceCount);
    for (const PolyFace& face : model.faces) {
        if (face.IsSurface())
            WriteFace(out, model, face);
    }
    for (int texture = 1; texture <= nameCount; ++texture)
        WriteName(out, EntryOrDefault(model.textures, texture), texturesOnFaces[texture]);
    return out.Finish();
}

}  // namespace qz
