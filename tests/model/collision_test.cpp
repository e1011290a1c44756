/*
 * Steps characters through small hand-made maps and checks where they end up. AddCharacter fills
 * the same slot in trial and models, which must agree, and the test then adds the obstacle it is
 * about. Resolve stands for one frame, and a later call goes on from the positions that the last
 * one left.
 */
#include "model/collision.h"

#include "support/matchers.h"
#include "support/sample_models.h"

namespace qz {
namespace {

class Collision : public testing::Test {
protected:
    Vec3& AddCharacter(int slot, Vec3 position) {
        trial.characters[slot] = {.active = true, .radius = 2};
        // The reference points into the model's slot, so a test sees later moves through it.
        return models[slot].emplace().placement.position = position;
    }
    void Resolve() { ResolveCollisionMapCharacters(map, models, trial); }

    CollisionMap map;
    PolyModelSlots models;
    CollisionTrial trial;
};

TEST_F(Collision, ACharacterSinksToTheGroundLevelWithinTheBounds) {
    const Vec3& position = AddCharacter(0, {100, 7, -100});
    Resolve();
    EXPECT_THAT(position, IsAt(30, 2, -30));
    Resolve();
    // The fall is 5 a frame, from 7 to 2, and then stops at 0 instead of reaching -3.
    EXPECT_THAT(position, IsAt(30, 0, -30));
    EXPECT_EQ(trial.wallHeight, 5);
}

TEST_F(Collision, CharactersPushEachOtherApartUnlessTheyCoincide) {
    const Vec3& first = AddCharacter(0, {0, 0, 0});
    Vec3& second = AddCharacter(1, {0, 0, 0});
    Resolve();
    EXPECT_THAT(first, IsAt(0, 0, 0));

    second.x = 2;
    Resolve();
    // The radii add up to 4 and the distance is 2, so each character gives way by half the
    // overlap, 1.
    EXPECT_THAT(first, IsAt(-1, 0, 0));
    EXPECT_THAT(second, IsAt(3, 0, 0));
}

TEST_F(Collision, ARoundWallGivesBackHalfTheOverlapEachFrame) {
    map.circles = {{.center = {0, 99, 0}}, {.used = false, .center = {0, 0, 5.5f}}};
    const Vec3& position = AddCharacter(0, {0, 0, 5});
    Resolve();
    EXPECT_THAT(position, IsAt(0, 0, 6));
}

TEST_F(Collision, ABoxPushesOutThroughItsNearestSide) {
    map.boxes = {{.angle = 45}};
    const float diagonal = std::sqrt(0.5f);
    const Vec3& position = AddCharacter(0, Vec3{-diagonal, 0, diagonal} * 4);
    Resolve();
    const float out = (7 + 1 / 3.0f) * diagonal;
    EXPECT_THAT(position, IsAt(-out, 0, out));
}

TEST_F(Collision, ACharacterStandsOnTheHighestGroundAboveItAndPassesUprightFaces) {
    PolyModel& ground = models[kGroundMeshSlot].emplace();
    AddFace(ground, {{-10, 0, -10}, {-10, 0, 10}, {10, 20, 10}, {10, 20, -10}});
    AddFace(ground, {{-10, 1, -10}, {-10, 1, 10}, {10, 1, 10}, {10, 1, -10}});
    AddFace(ground, {{5, 0, -10}, {5, 18, 0}, {5, 0, 10}});
    const Vec3& position = AddCharacter(0, {5, 0, -3});
    Resolve();
    // The slope climbs from 0 to 20 between x -10 and 10, so at x 5 it is 15 high, above the flat
    // face at 1.
    EXPECT_THAT(position, IsAt(5, 15, -3));
    EXPECT_EQ(trial.characters[0].groundFace, 0);
    EXPECT_EQ(trial.wallHeight, 23);
}

}  // namespace
}  // namespace qz
