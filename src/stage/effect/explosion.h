#pragma once

#include <vector>

#include "base/geometry.h"

namespace qz {

inline constexpr int kMaxFramesPerBurst = 180;
inline constexpr int kMaxSpritesPerBurst = 300;

struct EffectParticle {
    Point position;  // Of its top left corner, on the logical screen.
    int delay = 0;   // Frames until it shows, and then fades.
    int alpha = 255;
};

// Bursts of sprites in the middle of the screen, one after the other.
struct Explosion {
    int framesPerBurst = kMaxFramesPerBurst;
    int spritesPerBurst = kMaxSpritesPerBurst;
    int framesSinceBurst = 0;
    std::vector<EffectParticle> particles;
};

void AdvanceExplosion(Explosion& explosion);

}  // namespace qz
