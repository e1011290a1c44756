/*
 * Checks the explosion's sprites on a bare Explosion, then the effect mode on the screen, where a
 * burst is recognised by the red of one pixel. Frames are counted one by one, because each look at
 * the screen also advances the program by a frame.
 */
#include "resources/effect_mode.h"

#include "render/capture.h"
#include "shell/view_camera.h"
#include "stage/effect/explosion.h"
#include "support/pixels.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

TEST(Explosion, SpritesSpreadComeLateAndFade) {
    // Starting at the full interval makes the very first step burst.
    Explosion explosion{.framesSinceBurst = kMaxFramesPerBurst};
    AdvanceExplosion(explosion);
    // A reference, so it follows the particles through the later steps.
    const std::vector<EffectParticle>& sprites = explosion.particles;
    ASSERT_EQ(sprites.size(), 300u);
    EXPECT_EQ(sprites[0].position, (Point{288, 208}));
    for (const EffectParticle& sprite : sprites)
        EXPECT_LE(std::hypot(sprite.position.x - 288, sprite.position.y - 208), 72);
    for (const auto& [number, delay, alpha] :
         {std::tuple{25, 0, 251}, {26, 0, 255}, {100, 2, 255}, {299, 10, 255}})
        EXPECT_EQ(std::pair(sprites[number].delay, sprites[number].alpha), std::pair(delay, alpha)) << number;

    for (int frame = 0; frame < 180; ++frame)
        AdvanceExplosion(explosion);
    EXPECT_TRUE(sprites.empty());
    // After 180 steps all sprites have gone, and one more starts the next burst.
    AdvanceExplosion(explosion);
    EXPECT_EQ(sprites.size(), 300u);
}

class EffectMode : public Scenario {
protected:
    // Of the frame that the next pass draws.
    bool NextFrameShowsABurst() {
        Pass();
        // The logical screen may be panned, so its point (320, 240) is converted to a pixel of the
        // back buffer.
        const Point corner = ToLogicalScreen({});
        return ReadBackBuffer().At(320 - corner.x, 240 - corner.y).r > 100;
    }
};

TEST_F(EffectMode, TheFirstBurstComesOnTheEightyFirstFrameAndTheSlidersSetTheNext) {
    Click("エフェクト");
    // The check below passes a frame itself, so it looks at frame 80 and the next one at frame 81.
    Pass(79);
    EXPECT_FALSE(NextFrameShowsABurst());
    EXPECT_TRUE(NextFrameShowsABurst());
    EXPECT_EQ(Text(EffectControl::SHOWN_FRAMES), "180");

    Slide(EffectControl::FRAMES, 0);
    Slide(EffectControl::SPRITES, 0);
    EXPECT_EQ(Text(EffectControl::SHOWN_SPRITES), "0");
    EXPECT_FALSE(NextFrameShowsABurst());
    // With the frames slider at 0, the burst comes at once instead of after 180 frames.
    Slide(EffectControl::SPRITES, 20);
    EXPECT_TRUE(NextFrameShowsABurst());

    Drag(MouseButton::LEFT, {600, 300}, {610, 280});
    EXPECT_THAT(CurrentScene().effect.parts[0].keys[0].value.position, IsAt(10, -20, 0));
    CurrentScene().moviePlayback.frame = 30;
    Drag(MouseButton::LEFT, {600, 300}, {610, 280});
    EXPECT_THAT(CurrentScene().effect.parts[0].keys[0].value.position, IsAt(10, -20, 0))
        << "no key lies at the movie's frame";
    TurnWheel(-1);
    EXPECT_EQ(CurrentScene().moviePlayback.frame, 30) << "no key lies after it";
    TurnWheel(1);
    EXPECT_EQ(CurrentScene().moviePlayback.frame, 0);
    // Back on the key at frame 0, the drag adds to the first: (10, -20) becomes (20, -40).
    Drag(MouseButton::LEFT, {600, 300}, {610, 280});
    EXPECT_THAT(CurrentScene().effect.parts[0].keys[0].value.position, IsAt(20, -40, 0));
}

}  // namespace
}  // namespace qz
