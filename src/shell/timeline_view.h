#pragma once

#include "base/geometry.h"

// What the key timelines and the movie's timeline have in common.
namespace qz {

// How frames lie on a timeline's canvas.
struct TimelineView {
    int origin = 0;  // The x of frame 0 while it is not scrolled.
    Point scroll;    // Never positive.
    int zoom = 4;    // Frames in 10 pixels.

    // However far the frame is, a few pixels can be added to this.
    int XOf(int frame) const;
    int FrameAt(int x) const;

    void Pan(Point delta);

    // How many frames a key goes when it is dragged by `dx` pixels: at least one, unless that is 0.
    int KeyDragStep(int dx) const;
    // The same for the keys of a 3D model's bones, which go a little slower.
    int BoneKeyDragStep(int dx) const;
};

// Where a key at this frame lands after such a step. Never before frame 0.
int ShiftedFrame(int frame, int step);

}  // namespace qz
