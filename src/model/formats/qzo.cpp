/*
 * Reads and writes a 3D object: its motions with their key frames, then its parts with one track
 * per motion. The parts store no key counts, so both directions derive them from the motions,
 * which therefore have to come first. Part 0 is counted but never stored, and parents are settled
 * once the parts are read.
 */
#include "model/formats/qzo.h"

#include "model/formats/file_header.h"
#include "model/formats/motion_fields.h"

namespace qz {
namespace {

constexpr FileFormat kQzo{
    .magic = "QZO", .comparesMagic = false, .oldest = kObject3DVersion, .newest = kObject3DVersion};

// A motion that is not in use stores no key count, so the file must hold as many keys as a fresh one has.
int StoredKeyCount(const Object3DMotion& motion) {
    return motion.used ? CountOf(motion.keyFrames) : 1;
}

// A part that is not loaded consists of its flag alone, so nothing more may be read for it.
void ReadPart(ByteReader& in, Object3DPart& part, std::span<const Object3DMotion> motions) {
    part.loaded = in.Flag();
    if (!part.loaded)
        return;
    part.pivot = ReadVec3(in);
    part.fileName = in.Text(kShortField);
    part.parent = in.Index(kMaxObject3DParts);
    part.shown = in.Flag();
    for (int motion = 0; motion < CountOf(motions); ++motion)
        part.tracks.Edit(motion) = ReadList(in, StoredKeyCount(motions[motion]), ReadTransform3D);
}

void WritePart(ByteWriter& out, const Object3D& object, int index) {
    const Object3DPart& part = object.parts[index];
    out.Flag(part.loaded);
    if (!part.loaded)
        return;
    WriteField(out, part.pivot);
    out.FileName(part.fileName, kShortField);
    // ParentOf resolves the number first, so a parent that is not in the list is stored as 0.
    WriteFields(out, ParentOf(object.parts, index), part.shown);
    for (int motion = 0; motion < CountOf(object.motions); ++motion) {
        // The file must hold exactly the motion's count, whatever the track's length. With 4 key
        // frames and a track of 2, entries 2 and 3 are written as defaults; without them the
        // reader would take the next field for a key.
        for (int key = 0; key < StoredKeyCount(object.motions[motion]); ++key)
            WriteField(out, EntryOrDefault(part.tracks[motion], key));
    }
}

void ReadQzoBody(ByteReader& in, Object3D& object) {
    const int motionCount = ReadMotions(in, object.motions, [&](Object3DMotion& motion) {
        motion.length = ReadMotionLength(in);
        motion.keyFrames = ReadList(in, ReadOpenCount(in), std::mem_fn(&ByteReader::I32));
    });
    // At least one part is kept, since subspan(1) needs a list that is not empty. A count of 3
    // means that parts 1 and 2 follow.
    object.parts.resize(std::max(in.Count(kMaxObject3DParts), 1));
    for (Object3DPart& part : std::span(object.parts).subspan(1))
        ReadPart(in, part, std::span(object.motions).first(motionCount));
    // This waits for the whole list because a part may name a parent with a higher number than its
    // own.
    SettleParents(in, object.parts);
}

}  // namespace

FileCheck QzoCheck() {
    return HeaderCheck(kQzo);
}

Result<Object3D> ReadQzo(ByteSpan file) {
    return ReadRecord<Object3D>(file, kQzo, {{kObject3DVersion, ReadQzoBody}});
}

Result<Bytes> WriteQzo(const Object3D& object) {
    ByteWriter out;
    WriteHeader(out, kQzo, kObject3DVersion);
    WriteMotions(out, object.motions, [&](const Object3DMotion& motion) {
        out.I32(motion.length);
        WriteCount(out, motion.keyFrames);
        WriteList(out, motion.keyFrames);
    });
    WriteCount(out, object.parts);
    for (int part = 1; part < CountOf(object.parts); ++part)
        WritePart(out, object, part);
    return FinishWriting(out, ReadQzo);
}

}  // namespace qz
