#pragma once

#include "model/bone_model_2d.h"
#include "model/key_editing.h"
#include "model/object_2d.h"
#include "model/object_3d.h"
#include "model/poly_model.h"

// Editing the keys of a PolyModel, a BoneModel2D, an Object3D or an Object2D: always in the playhead's motion
// and at its frame. A node is a bone or a part, and must exist.
namespace qz {

template <typename Document, typename Kind>
inline constexpr bool kIs = std::is_same_v<std::remove_cvref_t<Document>, Kind>;

template <typename Document>
auto& NodesOf(Document& document) {
    if constexpr (requires { document.bones; })
        return document.bones;
    else
        return document.parts;
}

// The node's track, for reading frames.
template <typename Document>
const auto& KeysOf(const Document& document, int node) {
    if constexpr (kIs<Document, Object3D>)
        return CurrentMotion(document).keyFrames;
    else
        return NodesOf(document)[node].tracks[document.playhead.motion];
}

// Whether the editors change this node's keys.
template <typename Document>
bool TakesKeys(const Document& /*document*/, int node) {
    constexpr int kAnimatedObject2DParts = 8;  // With the root.
    if constexpr (kIs<Document, Object2D>)
        return node > 0 && node < kAnimatedObject2DParts;
    else
        return node > 0 || !kIs<Document, PolyModel>;
}

template <typename Document>
int KeyCapacity(const Document& /*document*/) {
    return kIs<Document, Object2D> ? kMaxKeys / 2 : kMaxKeys;
}

// A 3D object has one track, whichever part is named, and each of its keys holds all the parts.
struct Object3DPose {
    std::array<Object3DPartKey, kMaxObject3DParts> parts;
};

Object3DPose InterpolateCatmullRom(const Segment<Object3DPose>& segment, float t);

KeyTrack<Keyframe<Object3DPose>> GetTrack(const Object3D& object, int part);
void SetTrack(Object3D& object, int part, const KeyTrack<Keyframe<Object3DPose>>& track);

template <typename Document>
auto GetTrack(const Document& document, int node) {
    return KeysOf(document, node);
}

template <typename Document, typename Entry>
void SetTrack(Document& document, int node, const KeyTrack<Entry>& track) {
    NodesOf(document)[node].tracks.Edit(document.playhead.motion) = track;
}

// What one key of such a document holds.
template <typename Document>
using KeyValue = decltype(GetTrack(std::declval<Document>(), 0)[0].value);

// `edit` says whether it has changed the track, and so does this.
template <typename Document>
bool EditTrack(Document& document, int node, const auto& edit) {
    auto track = GetTrack(document, node);
    if (!TakesKeys(document, node) || !edit(track))
        return false;
    SetTrack(document, node, track);
    return true;
}

// What the keys give at the playhead.
template <typename Document>
KeyValue<Document> ShownValue(const Document& document, int node) {
    const auto track = GetTrack(document, node);
    return InterpolateTrack(track, LocateKey(track, document.playhead.frame, CurrentMotion(document).length));
}

enum class KeyEdit { DONE, NOTHING, TRACK_FULL };

template <typename Document>
KeyEdit PasteKey(Document& document, int node, const KeyValue<Document>& value) {
    const auto put = [&](auto& track) {
        return PutKey(track, {document.playhead.frame, value}, KeyCapacity(document));
    };
    if (EditTrack(document, node, put))
        return KeyEdit::DONE;
    return TakesKeys(document, node) ? KeyEdit::TRACK_FULL : KeyEdit::NOTHING;
}

// The new key holds the pose that was showing.
template <typename Document>
KeyEdit CreateKey(Document& document, int node) {
    if (KeyAt(KeysOf(document, node), document.playhead.frame))
        return KeyEdit::NOTHING;
    return PasteKey(document, node, ShownValue(document, node));
}

template <typename Document>
bool DeleteKey(Document& document, int node) {
    return EditTrack(document, node, [&](auto& track) { return RemoveKey(track, document.playhead.frame); });
}

// Leaves the playhead where it is.
template <typename Document>
bool MoveKeyTo(Document& document, int node, int frame) {
    return EditTrack(document, node,
                     [&](auto& track) { return MoveKey(track, document.playhead.frame, frame); });
}

// What the node's current key holds for that node alone; null when its track is empty.
template <typename Document>
auto* CurrentKeyValue(Document& document, int node) {
    auto& track = NodesOf(document)[node].tracks.Edit(document.playhead.motion);
    return track.empty() ? nullptr : &track[CurrentKey(track, document.playhead.frame)].value;
}

Object3DPartKey* CurrentKeyValue(Object3D& object, int part);

// The same, but null unless that key lies at the playhead and may be changed.
template <typename Document>
auto* KeyValueAtPlayhead(Document& document, int node) {
    const bool there = TakesKeys(document, node) && KeyAt(KeysOf(document, node), document.playhead.frame);
    return there ? CurrentKeyValue(document, node) : nullptr;
}

// Takes every key at the playhead back to the rest pose.
void ResetKeysAtPlayhead(PolyModel& model);

// Makes the shape that is showing the rest shape, and leaves this bone only its first key.
void FreezePose(PolyModel& model, int bone);

// A motion without a length has the frame 0 only.
int WrapFrame(int64_t frame, int motionLength);

// `frameTime` is in frames.
void AdvancePlayhead(Playhead& playhead, int motionLength, float frameTime);

}  // namespace qz
