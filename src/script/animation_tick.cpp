/*
 * Advances the frame counter of each document, passing over empty slots and, among the 2D objects,
 * hidden ones.
 */
#include "script/animation_tick.h"

namespace qz {
namespace {

void StepMotion(auto& document) {
    int& frame = document.playhead.frame;
    // The 64-bit sum can't overflow. With a length of 3 the frames run 0, 1, 2, 0; a negative
    // frame restarts at 0 too.
    frame = frame >= 0 && int64_t{frame} + 1 < CurrentMotion(document).length ? frame + 1 : 0;
}

void StepMotions(auto& slots) {
    for (auto& document : slots) {
        if (document)
            StepMotion(*document);
    }
}

}  // namespace

void TickAnimations(Scene& scene) {
    for (auto& object : scene.objects2D) {
        if (object && object->shown)
            StepMotion(*object);
    }
    StepMotions(scene.boneModels2D);
    StepMotions(scene.objects3D);
    StepMotions(scene.polyModels);
}

}  // namespace qz
