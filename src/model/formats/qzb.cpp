/*
 * Converts 2D bone models from and to QZB bytes with the shared mesh and skeleton steps. The sizes
 * of the position, colour and UV tables stand together ahead of the tables, and the first also
 * serves for the weights. ReadQzbBody and WriteQzb must keep the same order, since nothing in the
 * bytes marks where a part begins.
 */
#include "model/formats/qzb.h"

#include "model/formats/file_header.h"
#include "model/formats/mesh_fields.h"
#include "model/formats/motion_fields.h"

namespace qz {
namespace {

constexpr FileFormat kQzb{.magic = "QZB", .oldest = kQzbWrittenVersion, .newest = 2004020};

PolyFaceCorner ReadCorner(ByteReader& in) {
    const PolyFaceCorner corner{.vertex = in.U16(), .color = in.U16(), .uv = in.U16()};
    // Stored files carry arbitrary values in this filler, so it must not be given a meaning.
    in.Skip(sizeof(uint16_t));
    return corner;
}

void WriteCorner(ByteWriter& out, const PolyFace& face, int index) {
    const PolyFaceCorner& corner = face.corners[index];
    // The filler repeats the vertex in the next place of the array, and is 0 for the last place. A
    // face with vertices 4, 7 and 9 stores 7 as the filler of its first corner.
    const uint16_t filler = index + 1 < kMaxCorners ? face.corners[index + 1].vertex : 0;
    WriteFields(out, corner.vertex, corner.color, corner.uv, filler);
}

void ReadQzbBody(ByteReader& in, BoneModel2D& model) {
    const int vertexCount = ReadTableSize(in);
    const int colorCount = ReadTableSize(in);
    const int uvCount = ReadTableSize(in);
    model.positions = ReadList(in, vertexCount, [](ByteReader& from) { return ReadVec2(from); });
    ReadColorsAndUvs(in, model, colorCount, uvCount);
    model.weights = ReadList(in, vertexCount, ReadWeight);
    // The layout keeps its default limit of kMaxCorners, so no face can be cut and the returned
    // count is not needed.
    ReadFaces(in, model, {ReadCorner});
    ReadTextures(in, model);
    ReadGroups(in, model, ReadBasicGroup);
    model.draw = ReadDrawFlags(in);
    ReadSkeleton(in, model, ReadTransform2D);
}

}  // namespace

FileCheck QzbCheck() {
    return HeaderCheck(kQzb);
}

Result<BoneModel2D> ReadQzb(ByteSpan file) {
    return ReadRecord<BoneModel2D>(file, kQzb, {{kQzb.oldest, ReadQzbBody}, {kQzb.newest, ReadQzbBody}});
}

Result<Bytes> WriteQzb(const BoneModel2D& model) {
    ByteWriter out;
    WriteHeader(out, kQzb, kQzbWrittenVersion);
    WriteCount<uint16_t>(out, model.positions);
    WriteCount<uint16_t>(out, model.colors);
    WriteCount<uint16_t>(out, model.uvs);
    WriteList(out, model.positions);
    WriteMeshTables(out, model, WriteCorner);
    WriteCount(out, model.groups);
    for (const PolyGroup& group : model.groups)
        WriteBasicGroup(out, group);
    WriteDrawFlags(out, model.draw);
    WriteSkeleton(out, model.motions, model.bones);
    return FinishWriting(out, ReadQzb);
}

}  // namespace qz
