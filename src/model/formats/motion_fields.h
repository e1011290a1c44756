#pragma once

#include "base/text.h"
#include "model/bone.h"
#include "model/formats/fields.h"

namespace qz {

// Motions, keys and the trees of bones and parts, as the native files hold them.

// A length that no motion list makes reads as that of a new motion.
inline int ReadMotionLength(ByteReader& in) {
    const int32_t length = in.I32();
    return length >= 0 && length <= kMaxMotionLength ? length : MotionInfo{}.length;
}

// A motion that is not in use stores only its flag, and keeps the rest of what it held. `readRest` reads what
// follows the name of one that is. Returns the stored count, which may be 0 although the list is never empty.
template <typename Motion>
int ReadMotions(ByteReader& in, std::vector<Motion>& motions, const auto& readRest) {
    const int count = in.Count(kMaxMotions);
    motions.resize(std::max(count, 1));
    for (Motion& motion : std::span(motions).first(count)) {
        motion.used = in.Flag();
        if (motion.used) {
            motion.name = in.Text(kShortField);
            readRest(motion);
        }
    }
    return count;
}

template <typename Motion>
void WriteMotions(ByteWriter& out, const std::vector<Motion>& motions, const auto& writeRest) {
    WriteCount(out, motions);
    for (const Motion& motion : motions) {
        out.Flag(motion.used);
        if (motion.used) {
            out.Text(motion.name, kShortField);
            writeRest(motion);
        }
    }
}

// The usual list, with just the length after each name.
inline int ReadMotions(ByteReader& in, std::vector<MotionInfo>& motions) {
    return ReadMotions(in, motions, [&](MotionInfo& motion) { motion.length = ReadMotionLength(in); });
}

inline void WriteMotions(ByteWriter& out, const std::vector<MotionInfo>& motions) {
    WriteMotions(out, motions, [&](const MotionInfo& motion) { out.I32(motion.length); });
}

template <typename Value>
KeyTracks<Keyframe<Value>> ReadTracks(ByteReader& in, int motionCount, Value (*readValue)(ByteReader&)) {
    KeyTracks<Keyframe<Value>> tracks;
    for (int motion = 0; motion < motionCount; ++motion) {
        tracks.Edit(motion) = ReadList(in, ReadOpenCount(in), [&](ByteReader&) {
            return Keyframe<Value>{in.I32(), readValue(in)};
        });
    }
    return tracks;
}

template <typename Value>
void WriteTracks(ByteWriter& out, const KeyTracks<Keyframe<Value>>& tracks, int motionCount,
                 void (*writeValue)(ByteWriter&, const Value&)) {
    for (int motion = 0; motion < motionCount; ++motion) {
        WriteCount(out, tracks[motion]);
        for (const Keyframe<Value>& key : tracks[motion]) {
            out.I32(key.frame);
            writeValue(out, key.value);
        }
    }
}

// Refuses a loop. A parent that is gone becomes the root for good, or a node added later could close one.
template <typename Node>
void SettleParents(ByteReader& in, std::vector<Node>& nodes) {
    for (int node = 0; node < CountOf(nodes); ++node)
        nodes[node].parent = ParentOf(nodes, node);
    in.Require(!HasParentLoop(nodes));
}

// The motion list, then the bones with a track for each motion.
template <typename Model, typename Transform>
void ReadSkeleton(ByteReader& in, Model& model, Transform (*readTransform)(ByteReader&)) {
    const int motionCount = ReadMotions(in, model.motions);
    const auto readBone = [&](ByteReader&) {
        return Bone<Transform>{in.Text(kLongField), in.Index(kMaxBones), readTransform(in),
                               ReadTracks(in, motionCount, readTransform)};
    };
    ReplaceUnlessEmpty(model.bones, ReadList(in, in.Count(kMaxBones), readBone));
    SettleParents(in, model.bones);
}

template <typename Transform>
void WriteSkeleton(ByteWriter& out, const std::vector<MotionInfo>& motions,
                   const std::vector<Bone<Transform>>& bones) {
    WriteMotions(out, motions);
    WriteCount(out, bones);
    for (int bone = 0; bone < CountOf(bones); ++bone) {
        out.Text(bones[bone].name, kLongField);
        WriteFields(out, ParentOf(bones, bone), bones[bone].rest);
        WriteTracks<Transform>(out, bones[bone].tracks, CountOf(motions), WriteField);
    }
}

}  // namespace qz
