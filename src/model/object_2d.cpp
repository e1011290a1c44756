/*
 * Animates a 2D object by finding each part's place in its key track, interpolating there, and
 * multiplying matrices down the tree. The results go into the object's poses, where `at` must be
 * located before the keys are interpolated.
 */
#include "model/object_2d.h"

#include "model/hierarchy.h"

namespace qz {

PartState2D InterpolateCatmullRom(const Segment<PartState2D>& segment, float t) {
    const auto channel = [&](uint8_t Rgba::*member) {
        const auto valueOf = [&](const PartState2D& state) -> float { return state.color.*member; };
        return TruncateToByte(InterpolateCatmullRom(segment.Of(valueOf), t));
    };
    // Visibility and image come from the key the segment starts at, as neither has values in
    // between.
    return {.visible = segment.from.visible,
            .transform = InterpolateCatmullRom(segment.Of(&PartState2D::transform), t),
            .image = segment.from.image,
            .color = {channel(&Rgba::r), channel(&Rgba::g), channel(&Rgba::b), channel(&Rgba::a)}};
}

void CenterObject2DImagePivot(Object2DImage& image) {
    image.pivot = {image.size.width / 2, image.size.height / 2};
}

void LocateObject2DKeys(Object2D& object) {
    LocateNodeKeys(object, object.parts);
}

void AnimateObject2D(Object2D& object) {
    LocateObject2DKeys(object);
    // A part's matrix uses its parent's from this same pass, so the parent must be done first.
    for (const int part : ParentsFirst(object.parts)) {
        const KeyTrack<PartKey2D>& track = object.parts[part].tracks[object.playhead.motion];
        PartPose2D& pose = object.poses[part];
        // A part without keys in this motion is hidden, since there is nothing to interpolate.
        pose.keyed = track.empty() ? PartState2D{.visible = false} : InterpolateTrack(track, pose.at);
        const bool moves = part > 0 && !object.images.empty();
        pose.matrix = moves
                          ? MatrixOf(pose.keyed.transform) * object.poses[ParentOf(object.parts, part)].matrix
                          : Matrix4{};
    }
}

}  // namespace qz
