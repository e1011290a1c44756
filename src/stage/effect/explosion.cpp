#include "stage/effect/explosion.h"

#include "base/numbers.h"
#include "base/random.h"
#include "render/logical_screen.h"

namespace qz {
namespace {

Point AnywhereWithin(int radius) {
    while (true) {
        const Point offset{RandomBelow(2 * radius + 1) - radius, RandomBelow(2 * radius + 1) - radius};
        if (offset.x * offset.x + offset.y * offset.y <= radius * radius)
            return offset;
    }
}

// The later sprites of a burst lie farther out and come later.
EffectParticle SpawnParticle(int number) {
    constexpr int kWidestRadius = 72;
    constexpr int kHalfSprite = 32;
    constexpr int kSpritesPerFrame = 25;
    const Point offset = AnywhereWithin(std::min(number, kWidestRadius));
    return {.position = {kLogicalScreen.width / 2 - kHalfSprite + offset.x,
                         kLogicalScreen.height / 2 - kHalfSprite + offset.y},
            .delay = std::max(number - 1, 0) / kSpritesPerFrame};
}

void UpdateParticle(EffectParticle& particle) {
    constexpr int kFadePerFrame = 4;
    if (particle.delay > 0)
        --particle.delay;
    else
        particle.alpha -= kFadePerFrame;
}

}  // namespace

void AdvanceExplosion(Explosion& explosion) {
    if (++explosion.framesSinceBurst > explosion.framesPerBurst) {
        explosion.framesSinceBurst = 0;
        explosion.particles.clear();
        for (int number = 0; number < explosion.spritesPerBurst; ++number)
            explosion.particles.push_back(SpawnParticle(number));
    }
    std::ranges::for_each(explosion.particles, UpdateParticle);
    std::erase_if(explosion.particles, [](const EffectParticle& particle) { return particle.alpha <= 0; });
}

}  // namespace qz
