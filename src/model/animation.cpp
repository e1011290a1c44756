/*
 * Changes and plays back keys. A 3D object stores one list of frames per motion and a separate
 * list of values per part; GetTrack joins them into a track of whole poses and SetTrack splits
 * such a track again, so the shared editing templates can treat it like any other. The rest resets
 * keys, turns a pose into the rest shape and moves the playhead.
 */
#include "model/animation.h"

#include "model/normals.h"
#include "model/poly_model_pose.h"

namespace qz {
namespace {

// A file keeps the keys of a 3D object's motion only while that is in use.
Object3DMotion& MotionToEdit(Object3D& object) {
    // This may change the playhead's motion, so callers must come here before they use that number
    // to choose a part's track.
    if (!IsIndexOf(object.playhead.motion, object.motions))
        object.playhead.motion = 0;
    Object3DMotion& motion = object.motions[object.playhead.motion];
    motion.used = true;
    return motion;
}

}  // namespace

Object3DPose InterpolateCatmullRom(const Segment<Object3DPose>& segment, float t) {
    Object3DPose result;
    for (int part = 0; part < kMaxObject3DParts; ++part) {
        const auto ofPart = [part](const Object3DPose& pose) { return pose.parts[part]; };
        result.parts[part] = InterpolateCatmullRom(segment.Of(ofPart), t);
    }
    return result;
}

KeyTrack<Keyframe<Object3DPose>> GetTrack(const Object3D& object, int /*part*/) {
    const KeyTrack<int>& frames = CurrentMotion(object).keyFrames;
    KeyTrack<Keyframe<Object3DPose>> track(frames.size());
    for (int key = 0; key < CountOf(frames); ++key) {
        // A part's list may be shorter than the frames, as the root's is after SetTrack. Missing
        // entries become default keys.
        track[key].frame = frames[key];
        for (int part = 0; part < CountOf(object.parts); ++part)
            track[key].value.parts[part] =
                EntryOrDefault(object.parts[part].tracks[object.playhead.motion], key);
    }
    return track;
}

void SetTrack(Object3D& object, int /*part*/, const KeyTrack<Keyframe<Object3DPose>>& track) {
    KeyTrack<int>& frames = MotionToEdit(object).keyFrames;
    frames.resize(track.size());
    std::ranges::transform(track, frames.begin(), &Keyframe<Object3DPose>::frame);
    // The root is never moved, and no file holds its keys.
    for (int part = 1; part < CountOf(object.parts); ++part) {
        KeyTrack<Object3DPartKey>& values = object.parts[part].tracks.Edit(object.playhead.motion);
        values.resize(track.size());
        std::ranges::transform(track, values.begin(),
                               [part](const auto& key) { return key.value.parts[part]; });
    }
}

Object3DPartKey* CurrentKeyValue(Object3D& object, int part) {
    const KeyTrack<int>& frames = MotionToEdit(object).keyFrames;
    if (frames.empty())
        return nullptr;
    KeyTrack<Object3DPartKey>& values = object.parts[part].tracks.Edit(object.playhead.motion);
    // Brings a short list up to the number of frames, or the index below could lie past its end.
    // The pointer holds only until the list is next resized.
    values.resize(frames.size());
    return &values[CurrentKey(frames, object.playhead.frame)];
}

void ResetKeysAtPlayhead(PolyModel& model) {
    for (int bone = 0; bone < CountOf(model.bones); ++bone) {
        // The check is needed because the current key may lie at another frame. It also rules out
        // the null of an empty track.
        if (KeyAt(KeysOf(model, bone), model.playhead.frame))
            *CurrentKeyValue(model, bone) = {};
    }
}

void FreezePose(PolyModel& model, int bone) {
    // Must run first, as it provides the positions copied below. They are read from the skin and
    // written to the model, so a vertex shared by several corners still moves only once.
    SkinPolyModel(model);
    for (const PolyFace& face : model.faces) {
        if (!face.live)
            continue;
        for (const PolyFaceCorner& corner : face.Corners())
            model.positions[corner.vertex] = model.skin.positions[corner.vertex];
    }
    ComputePolyModelNormals(model);
    model.rebuildBuffers = true;
    model.playhead.frame = 0;
    KeyTrack<BoneKey3D>& track = model.bones[bone].tracks.Edit(model.playhead.motion);
    // Five keys become one, and an empty track stays empty.
    track.resize(std::min(CountOf(track), 1));
}

int WrapFrame(int64_t frame, int motionLength) {
    // The remainder of a negative number is negative in C++, hence the second step: with length
    // 30, frame -1 gives -1, then 29.
    return motionLength > 0 ? static_cast<int>((frame % motionLength + motionLength) % motionLength) : 0;
}

void AdvancePlayhead(Playhead& playhead, int motionLength, float frameTime) {
    // Whole frames go to the playhead and the fraction is kept: 0.75 + 1.5 moves it by 2 and
    // leaves 0.25. The sum of frames is 64 bits wide, so it cannot overflow before it is wrapped.
    const float elapsed = playhead.accumulator + frameTime;
    playhead.accumulator = elapsed - std::trunc(elapsed);
    playhead.frame = WrapFrame(int64_t{playhead.frame} + TruncateToInt(elapsed), motionLength);
}

}  // namespace qz
