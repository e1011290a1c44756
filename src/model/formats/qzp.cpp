/*
 * Picks the body reader for a model file's version, finishes the normals, and writes the newest
 * version. ReadQzp and ReadQzpPart share ReadAsStored but differ in the oldest version they take
 * and in which normals they compute. WriteQzp must keep the field order of ReadQzpV2005000.
 */
#include "model/formats/qzp.h"

#include "model/formats/file_header.h"
#include "model/formats/mesh_fields.h"
#include "model/formats/motion_fields.h"
#include "model/formats/qzp_bodies.h"
#include "model/normals.h"

namespace qz {
namespace {

constexpr FileFormat kQzp{
    .magic = "QZP", .comparesMagic = false, .oldest = 2000080, .newest = kPolyModelVersion};
constexpr int32_t kOldestPartVersion = 2003030;

Result<StoredQzp> ReadAsStored(ByteSpan file, const FileFormat& format) {
    return ReadRecord<StoredQzp>(file, format,
                                 {{2000080, ReadQzpV2000080},
                                  {2001010, ReadQzpV2001010},
                                  {2001050, ReadQzpV2001010},
                                  {2001060, ReadQzpV2001060},
                                  {2002000, ReadQzpV2002020},
                                  {2002020, ReadQzpV2002020},
                                  {2002100, ReadQzpV2002100},
                                  {2003030, ReadQzpV2003030},
                                  {2004000},
                                  {2004001},
                                  {2004002, ReadQzpV2004002},
                                  {2005000, ReadQzpV2005000}});
}

// The order is that of ReadCorner: vertex, normal, colour, UV.
void WriteCorner(ByteWriter& out, const PolyFace& face, int index) {
    const PolyFaceCorner& corner = face.corners[index];
    WriteFields(out, corner.vertex, corner.normal, corner.color, corner.uv);
}

// Mirrors ReadGroupV2003030. Each specular channel is widened to a 32-bit number, and the alpha is
// not stored.
void WriteGroup(ByteWriter& out, const PolyGroup& group) {
    WriteBasicGroup(out, group);
    WriteFields(out, group.reserved, group.mirror, group.specular);
    for (const uint8_t channel : {group.specularColor.r, group.specularColor.g, group.specularColor.b})
        out.I32(channel);
}

// A file of version 2002100 is thus refused as a part, though ReadQzp takes it. QzpPartCheck and
// ReadQzpPart both use this format, so that they agree.
FileFormat PartFormat() {
    FileFormat format = kQzp;
    format.oldest = kOldestPartVersion;
    return format;
}

}  // namespace

FileCheck QzpCheck() {
    return HeaderCheck(kQzp);
}

FileCheck QzpPartCheck() {
    return HeaderCheck(PartFormat());
}

Result<QzpFile> ReadQzp(ByteSpan file) {
    Result<StoredQzp> stored = ReadAsStored(file, kQzp);
    if (!stored)
        return stored.Error();
    ComputePolyModelNormals(*stored);
    // The move takes only the PolyModel base, so cutFaces, which belongs to StoredQzp, can still
    // be read after it.
    return QzpFile{std::move(*stored), stored->cutFaces};
}

Result<PolyModel> ReadQzpPart(ByteSpan file) {
    Result<StoredQzp> stored = ReadAsStored(file, PartFormat());
    if (!stored)
        return stored.Error();
    ComputeFaceNormals(*stored);
    return std::move(*stored);
}

Result<Bytes> WriteQzp(const PolyModel& model) {
    ByteWriter out;
    WriteHeader(out, kQzp, kPolyModelVersion);
    // The four counts stand together before the first table, in the order that ReadTableSizes
    // expects.
    WriteCount<uint16_t>(out, model.positions);
    WriteCount<uint16_t>(out, model.normals);
    WriteCount<uint16_t>(out, model.colors);
    WriteCount<uint16_t>(out, model.uvs);
    WriteList(out, model.positions);
    WriteList(out, model.normals);
    WriteMeshTables(out, model, WriteCorner);
    WriteCount(out, model.groups);
    for (const PolyGroup& group : model.groups)
        WriteGroup(out, group);
    WriteDrawFlags(out, model.draw);
    WriteSkeleton(out, model.motions, model.bones);
    // The check reads the bytes as stored, which spares computing normals for a model that is
    // thrown away.
    return FinishWriting(out, [](ByteSpan file) { return ReadAsStored(file, kQzp); });
}

}  // namespace qz
