/*
 * Checks the matrix and quaternion helpers, the spline, and the search for the pair of keys around
 * a frame, against values worked out by hand. The cases fix the conventions that the rest of the
 * model code has to share: the directions of turns, the order of products, and how a track wraps
 * at its end.
 */
#include "model/keys.h"
#include "support/matchers.h"

namespace qz {
namespace {

TEST(Matrix, AWorldMatrixScalesThenTurnsAboutXYAndZThenMoves) {
    const Vec3 x{1, 0, 0};
    // The first angle turns about Y, since a turn about X would leave this point where it is.
    EXPECT_THAT(TransformPoint(x, BuildWorldMatrix({}, {90, 0, 0})), IsAt(0, 0, -1));
    EXPECT_THAT(TransformPoint(x, BuildWorldMatrix({}, {0, 0, 90})), IsAt(0, -1, 0));
    // Up becomes forward about X, forward becomes right about Y, and right becomes down about Z.
    EXPECT_THAT(TransformPoint({0, 1, 0}, BuildWorldMatrix({10, 0, 0}, {90, 90, 90}, {1, 2, 1})),
                IsAt(10, -2, 0));
}

TEST(Matrix, AQuaternionTurnsTheWayThatStoredKeysMean) {
    // {0, 1, 0, 1} is a quarter turn once normalized. It takes x to +z, the opposite way to the 90
    // degrees in the world matrix above.
    const Quaternion quarterAboutY = NormalizeQuaternion({0, 1, 0, 1});
    EXPECT_THAT(TransformPoint({1, 0, 0}, MakeMatrixFromQuaternion(quarterAboutY)), IsAt(0, 0, 1));

    const Quaternion q = NormalizeQuaternion({0.1f, -0.2f, 0.3f, 1});
    const auto back = MakeQuaternionFromMatrix(MakeMatrixFromQuaternion(q));
    ASSERT_TRUE(back);
    EXPECT_THAT((Vec3{back->x, back->y, back->z}), IsAt(q.x, q.y, q.z));
    // The trace of a turn about X is 1 + 2cos(angle), which drops below zero past 120 degrees; at
    // 121 it is about -0.03 and no quaternion is returned.
    EXPECT_FALSE(MakeQuaternionFromMatrix(MakeRotationMatrixX(121)));

    const Matrix4 both = MakeMatrixFromQuaternion(q) * MakeMatrixFromQuaternion(quarterAboutY);
    EXPECT_THAT(TransformPoint({1, 2, 3}, MakeMatrixFromQuaternion(MultiplyQuaternion(q, quarterAboutY))),
                IsNear(TransformPoint({1, 2, 3}, both)));
    EXPECT_EQ(NormalizeQuaternion({0, 0, 0, 0}), Quaternion{});
}

TEST(Matrix, APlanarShadowSlidesAlongTheLight) {
    // The point is 4 up and the light has 2 in y, so it slides by twice the light: {1 - 2, 0, 1 +
    // 2}. A light with no y has no such factor, and the point drops straight down.
    EXPECT_THAT(TransformPoint({1, 4, 1}, MakePlanarShadowMatrix({1, 2, -1})), IsAt(-1, 0, 3));
    EXPECT_THAT(TransformPoint({1, 4, 1}, MakePlanarShadowMatrix({1, 0, 0})), IsAt(1, 0, 1));
}

TEST(Spline, PassesThroughItsKeysAndStaysFinite) {
    const Segment<float> uneven{-7, 1, 2, 40};
    EXPECT_EQ(InterpolateCatmullRom(uneven, 0), 1);
    EXPECT_EQ(InterpolateCatmullRom(uneven, 1), 2);
    EXPECT_FLOAT_EQ(InterpolateCatmullRom(uneven, 0.5f), (7 + 9 + 18 - 40) / 16.0f);
    // The cube of 1e30 is beyond a float, so plain evaluation could give infinity or NaN.
    EXPECT_TRUE(std::isfinite(InterpolateCatmullRom(uneven, 1e30f)));
}

TEST(Keys, TheLastSegmentRunsOverTheEndOfTheMotion) {
    // The last segment ends at the first key plus the length. With keys 10 and 30 and length 60,
    // frame 5 counts as 65 on the way from 30 to 70, so the fraction is 35 / 40 = 0.875. Past the
    // end the fraction goes over 1, a segment of no length gives 0, and of two keys on one frame
    // the later wins. The last case has a distance that overflows an int.
    const struct {
        KeyTrack<int> frames;
        int frame;
        int length;
        KeyPosition expected;
    } cases[] = {
        {{30}, 45, 60, {0, 0}},
        {{0, 30}, 15, 60, {0, 0.5f}},
        {{0, 30}, 45, 60, {1, 0.5f}},
        {{10, 30}, 5, 60, {1, 0.875f}},
        {{0, 30}, 75, 60, {1, 1.5f}},
        {{0, 60}, 60, 60, {1, 0}},
        {{0, 10, 10, 20}, 10, 60, {2, 0}},
        {{INT32_MIN, INT32_MAX}, 0, INT32_MIN, {0, 0.5f}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocateKey(c.frames, c.frame, c.length), c.expected)
            << testing::PrintToString(c.frames) << c.frame;
}

TEST(Keys, NeighboursWrapRoundTheTrack) {
    const auto key = [](float rotation) { return Keyframe<Transform2D>{.value = {.rotation = rotation}}; };
    // From the last key to the first, between the second before and the second after.
    EXPECT_FLOAT_EQ(InterpolateTrack<Transform2D>({key(16), key(32), key(64)}, {2, 0.5f}).rotation,
                    (-32 + 9 * 64 + 9 * 16 - 32) / 16.0f);
}

}  // namespace
}  // namespace qz
