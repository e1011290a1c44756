/*
 * Converts collision maps from and to QZC bytes. The older version holds only boxes and names, so
 * its maps keep the default bounds and have no circles. WriteQzc puts out the newer version,
 * whichever one the map came from.
 */
#include "model/formats/qzc.h"

#include "base/text.h"
#include "model/formats/fields.h"
#include "model/formats/file_header.h"

namespace qz {
namespace {

// A flag, the three reals of the centre, the angle and the size, of 4 bytes each. A circle has no
// angle and so takes 20.
constexpr uint64_t kBoxBytes = 24;
constexpr uint64_t kCircleBytes = 20;
// Any three letters pass, so the version and the size alone can refuse a file at its header. The
// limit is the longest file of the newest version: 7 + 24 + 8 bytes, 100 * 44 = 4400 for the
// walls, then the ground name, the model count and ten models. A field added to the layout must be
// added here too, or full maps would be refused.
constexpr FileFormat kQzc{.magic = "QZC",
                          .comparesMagic = false,
                          .oldest = 2002000,
                          .newest = kCollisionMapVersion,
                          .mostBytes = kHeaderBytes + 2 * sizeof(Vec3) + 2 * kWordBytes +
                                       kMaxWalls * (kBoxBytes + kCircleBytes) + MostTextBytes(kShortField) +
                                       kWordBytes +
                                       kCollisionModelCount * (kWordBytes + MostTextBytes(kShortField))};

CollisionBox ReadBox(ByteReader& in) {
    return {in.Flag(), ReadVec3(in), in.F32(), in.F32(CollisionBox{}.size)};
}

CollisionCircle ReadCircle(ByteReader& in) {
    return {in.Flag(), ReadVec3(in), in.F32(CollisionCircle{}.radius)};
}

void ReadModelNames(ByteReader& in, CollisionMap& map) {
    map.groundMeshName = ReadOptionalText(in, kShortField);
    for (CollisionModel& model : std::span(map.models).first(in.Count(kCollisionModelCount))) {
        model.used = in.Flag();
        if (model.used)
            model.name = ReadOptionalText(in, kShortField);
    }
}

void ReadQzcV2002000(ByteReader& in, CollisionMap& map) {
    map.boxes = ReadList(in, in.Count(kMaxWalls), ReadBox);
    ReadModelNames(in, map);
}

void ReadQzcV2002010(ByteReader& in, CollisionMap& map) {
    // Each component falls back alone: a minimum x that is not finite reads as -32, and y and z
    // keep their stored values.
    map.minimum = ReadVec3(in, map.minimum);
    map.maximum = ReadVec3(in, map.maximum);
    map.boxes = ReadList(in, in.Count(kMaxWalls), ReadBox);
    map.circles = ReadList(in, in.Count(kMaxWalls), ReadCircle);
    ReadModelNames(in, map);
}

}  // namespace

FileCheck QzcCheck() {
    return HeaderCheck(kQzc);
}

Result<CollisionMap> ReadQzc(ByteSpan file) {
    return ReadRecord<CollisionMap>(file, kQzc, {{2002000, ReadQzcV2002000}, {2002010, ReadQzcV2002010}});
}

Result<Bytes> WriteQzc(const CollisionMap& map) {
    ByteWriter out;
    WriteHeader(out, kQzc, kCollisionMapVersion);
    WriteFields(out, map.minimum, map.maximum);
    // A list longer than kMaxWalls is still written, and is refused at the end when the bytes are
    // read back.
    WriteCount(out, map.boxes);
    for (const CollisionBox& box : map.boxes)
        WriteFields(out, box.used, box.center, box.angle, box.size);
    WriteCount(out, map.circles);
    for (const CollisionCircle& circle : map.circles)
        WriteFields(out, circle.used, circle.center, circle.radius);
    out.FileName(map.groundMeshName, kShortField);
    WriteCount(out, map.models);
    for (const CollisionModel& model : map.models) {
        out.Flag(model.used);
        if (model.used)
            out.FileName(model.name, kShortField);
    }
    return FinishWriting(out, ReadQzc);
}

}  // namespace qz
