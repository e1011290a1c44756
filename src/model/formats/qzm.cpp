/*
 * Reads and writes a model's motion list and sound list as a file of their own. Reading fills a
 * scratch model first and moves its lists into the caller's model only after the whole read
 * succeeded. Writing puts out the fields in the order in which reading takes them, then hands
 * FinishWriting a reader for the finished bytes.
 */
#include "model/formats/qzm.h"

#include "model/formats/file_header.h"
#include "model/formats/motion_fields.h"

namespace qz {
namespace {

constexpr int32_t kVersion = 2002040;
constexpr uint64_t kMostMotionBytes = 3 * kWordBytes + MostTextBytes(kShortField);
// The terms of mostBytes follow the file: header, length of motion 0, reserved values, motion
// count, motions, sound count, sounds. A field added to the layout needs its term here too.
constexpr FileFormat kQzm{.magic = "QZM",
                          .oldest = kVersion,
                          .newest = kVersion,
                          .mostBytes = kHeaderBytes + kWordBytes + sizeof(PolyModel::reserved) + kWordBytes +
                                       kMaxMotions * kMostMotionBytes + kWordBytes +
                                       kMaxSounds * MostTextBytes(kShortField)};

}  // namespace

// Starts after the length of motion 0, which the caller must already have read. Failures stay in
// the reader, so the caller has to check it.
void ReadMotionsAndSounds(ByteReader& in, PolyModel& model) {
    for (int32_t& value : model.reserved)
        value = in.I32();
    ReadMotions(in, model.motions, [&](MotionInfo& motion) {
        in.Skip(kWordBytes);
        motion.length = ReadMotionLength(in);
    });
    const auto readSound = [](ByteReader& from) { return from.Text(kShortField); };
    ReplaceUnlessEmpty(model.sounds, ReadList(in, in.Count(kMaxSounds), readSound));
}

FileCheck QzmCheck() {
    return HeaderCheck(kQzm);
}

Status ReadQzm(ByteSpan file, PolyModel& model) {
    ByteReader in(file);
    if (const Result<int32_t> version = ReadHeader(in, kQzm); !version)
        return version.Error();

    PolyModel lists;
    lists.motions = model.motions;
    // Motion 0 has its length ahead of the lists and is set by index, so the model passed in must
    // have at least one motion.
    lists.motions[0].length = ReadMotionLength(in);
    ReadMotionsAndSounds(in, lists);
    if (!in.Ok())
        return FileError{FileFault::DAMAGED};

    model.reserved = lists.reserved;
    model.motions = std::move(lists.motions);
    model.sounds = std::move(lists.sounds);
    // The new list may be shorter: a playhead on motion 5 has no place in a list of 3 and goes
    // back to motion 0.
    if (!IsIndexOf(model.playhead.motion, model.motions))
        model.playhead.motion = 0;
    return {};
}

Result<Bytes> WriteQzm(const PolyModel& model) {
    ByteWriter out;
    WriteHeader(out, kQzm, kVersion);
    out.I32(model.motions[0].length);
    WriteList(out, model.reserved);
    WriteMotions(out, model.motions,
                 [&](const MotionInfo& motion) { WriteFields(out, motion.reserved, motion.length); });
    WriteCount(out, model.sounds);
    for (const std::string& sound : model.sounds)
        out.FileName(sound, kShortField);
    return FinishWriting(out, [](ByteSpan file) {
        PolyModel fresh;
        return ReadQzm(file, fresh);
    });
}

}  // namespace qz
