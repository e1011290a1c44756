/*
 * Reads sample files of five document formats, compares the records with literals and writes them
 * back to compare the bytes. Lay builds a run of bytes from values and Replaced swaps one run for
 * another, so a test can change a single stored field. Older versions load into the same records
 * as newer ones, with defaults for what they lack. Where a sample comes back byte for byte, a
 * change to a reader usually needs the matching change in its writer.
 */
#include <gmock/gmock.h>

#include "model/formats/qza.h"
#include "model/formats/qzb.h"
#include "model/formats/qzc.h"
#include "model/formats/qzo.h"
#include "model/formats/qzv.h"
#include "model/formats/sample_files.h"

namespace qz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Only x varies between the sample's poses, so a key that lands in the wrong place shows.
Transform2D Pose2D(float x) {
    return {{x, 2}, 30, {4, 5}};
}

// The rotation has length 1, since 0.36 + 0.64 = 1, as a quaternion that turns without scaling
// must.
Transform3D Pose3D(float x) {
    return {{x, 2, 3}, {0, 0.6f, 0, 0.8f}, {4, 5, 6}};
}

TEST(Qzb, BothVersionsAreReadAndTheFillerMeansNothing) {
    // The fourth number of a corner is the filler. The first corner must still load as vertex 0,
    // colour 1 and uv 2 when it holds 0xBEEF.
    const Bytes newer = Replaced(SampleQzb(2004020), Shorts(0, 1, 2, 1), Shorts(0, 1, 2, 0xBEEF));
    for (const Bytes& file : {SampleQzb(), newer}) {
        const BoneModel2D model = *ReadQzb(file);
        EXPECT_EQ(model.positions, (std::vector<Vec2>{{0, 0}, {9, 0}, {9, 8}, {0, 8}}));
        EXPECT_THAT(model.colors, SizeIs(2));
        EXPECT_EQ(model.uvs.at(2), (Vec2{0, 0.125f}));
        EXPECT_EQ(model.weights.at(3), (VertexWeight{1, 0, 0.25f, false}));
        EXPECT_EQ(model.faces.at(0),
                  (PolyFace{true, 4, {{{0, 0, 1, 2}, {1, 0, 0, 1}, {2, 0, 0, 0}, {3, 0, 1, 0}}}}));
        EXPECT_FALSE(model.faces.at(1).live);
        // In Shift-JIS, the encoding of the stored names, both of these characters end in the byte
        // 0x5C, which is also the backslash. Code that looks for path separators byte by byte
        // would cut the name in two.
        EXPECT_EQ(model.textures.at(1).name, "ソ表.bmp");
        EXPECT_THAT(model.groups,
                    ElementsAre(PolyGroup{
                        "skin", 1, {11, 12, 13, 14}, Shading::FLAT, UvProjection::CYLINDER, {1, 2}, {3, 4}}));
        EXPECT_EQ(model.draw, (DrawFlags{.lighting = false, .vertexColors = true}));
        EXPECT_EQ(model.bones.at(1).rest, Pose2D(1));
        EXPECT_THAT(model.bones[1].tracks[2], ElementsAre(BoneKey2D{7, Pose2D(4)}));
        // Both files write back as the same bytes, so neither the version that was read nor the
        // value of the filler is carried over.
        EXPECT_EQ(*WriteQzb(model), SampleQzb());
    }
}

TEST(Qza, PartTreesAreReadWithAndWithoutNames) {
    const Object2D object = *ReadQza(SampleQza());
    EXPECT_TRUE(StoresPivots(object));
    EXPECT_THAT(object.images,
                ElementsAre(Object2DImage{"ソ表.bmp", {11, 12}}, Object2DImage{"b", {21, 22}}));
    EXPECT_EQ(object.motions.at(2), (MotionInfo{true, 0, "run", 20}));
    ASSERT_THAT(object.parts, SizeIs(3));
    EXPECT_EQ(object.parts[1].name, "腕");
    // Part 1 hangs from part 2, which comes after it, so a reader cannot demand that a parent be
    // loaded first.
    EXPECT_EQ(object.parts[1].parent, 2);
    EXPECT_EQ(object.parts[1].tracks[0].at(1), (PartKey2D{15, {false, Pose2D(1), 1, {10, 20, 30, 40}}}));
    EXPECT_EQ(*WriteQza(object), SampleQza());

    const Object2D older = *ReadQza(SampleQza(2004000));
    EXPECT_FALSE(StoresPivots(older));
    EXPECT_EQ(older.parts.at(1), (Object2DPart{"", 2, object.parts[1].tracks}));

    const Object2D gap = *ReadQza(Lay(Header("QZA", 2004050), 0, 1, 0, 3, 0, 1, "last", 1, 0));
    // An unused part still takes up its number. Dropping it would move "last" to 1 and break the
    // parents that refer to parts by index.
    EXPECT_EQ(gap.parts.at(1), Object2DPart{});
    EXPECT_EQ(gap.parts.at(2).name, "last");
}

TEST(Qza, AFlipBookBecomesOnePart) {
    const Object2D object = *ReadQza(SampleQza(2003000));
    EXPECT_FALSE(StoresPivots(object));
    EXPECT_THAT(object.images, ElementsAre(Object2DImage{"ソ表.bmp"}, Object2DImage{"b"}));
    EXPECT_THAT(object.motions, ElementsAre(MotionInfo{true, 0, "モーション名", 45}));
    ASSERT_THAT(object.parts, SizeIs(2));
    // The flip book's pictures become keys of part 1, ten frames apart, that switch the image from
    // 0 to 1 and back. Its one motion gets a stock name, as the old layout has none to give.
    EXPECT_THAT(object.parts[1].tracks[0],
                ElementsAre(PartKey2D{0}, PartKey2D{10, {.image = 1}}, PartKey2D{20}));
}

TEST(Qza, TheLastPivotBlocksOfAFullObjectRunOnIntoTheParents) {
    Object2D object;
    // The pivots are 100 and 200 plus the image's number, so a stored value tells which image and
    // which coordinate it came from.
    for (int image = 0; image < kMaxObject2DImages; ++image)
        object.images.push_back({image < 31 ? std::string(31, 'a') : "z.png", {100 + image, 200 + image}});
    object.parts.resize(kMaxObject2DParts, {.name = "part", .parent = 1});
    // kMaxKeys does not limit what a file can hold: three times as many keys must come back.
    object.parts.back().tracks.Edit(0).resize(3 * kMaxKeys);

    const Bytes file = *WriteQza(object);
    // The block of image 31 starts with its own x, 131, and runs on into 200 to 203, the y values
    // of images 0 to 3. Its y, 231, is followed in the same way by numbers that are no pivots.
    const Bytes lastImage = Lay("z.png", 131, 200, 201, 202, 203, 231, 33, 0, 0, 1);
    EXPECT_NE(AsText(file).find(AsText(lastImage)), std::string_view::npos);
    EXPECT_EQ(ReadQza(file)->images, object.images);
    EXPECT_EQ(ReadQza(file)->parts, object.parts);
}

TEST(Qzo, PartsShareTheirMotionsKeyFrames) {
    const Object3D object = *ReadQzo(SampleQzo());
    EXPECT_THAT(object.motions, ElementsAre(Object3DMotion{{true, 0, "歩く", 40}, {0, 30}}, Object3DMotion{},
                                            Object3DMotion{{true, 0, "still", 20}, {}}));
    ASSERT_THAT(object.parts, SizeIs(4));
    EXPECT_EQ(object.parts[1].fileName, "ソ.QZP");
    EXPECT_TRUE(object.parts[1].shown);
    EXPECT_EQ(object.parts[2], Object3DPart{});
    Object3DPart hand{.fileName = "hand.QZP", .loaded = true, .parent = 1, .pivot = {4, 5, 6}};
    // Poses carry no frame of their own. These two belong to frames 0 and 30 of motion 0 by their
    // order, so a motion's key frames and its tracks must stay in step.
    hand.tracks.Edit(0) = {Pose3D(4), Pose3D(5)};
    hand.tracks.Edit(1) = {Pose3D(6)};
    hand.tracks.Edit(2) = {};
    EXPECT_EQ(object.parts[3], hand);
    EXPECT_EQ(*WriteQzo(object), SampleQzo());
}

TEST(Qzo, UnusedMotionsAndMissingKeysLeaveTheFileReadable) {
    Object3D object = *ReadQzo(SampleQzo());
    object.motions[1].keyFrames = {0, 10, 20};
    // Motion 0 now has three key frames, but the hand still has two poses. The gap must be filled
    // on the way, or the poses after it would be read from the wrong place.
    object.motions[0].keyFrames.push_back(35);
    const Object3D read = *ReadQzo(*WriteQzo(object));
    EXPECT_THAT(read.parts.at(3).tracks[0], ElementsAre(Pose3D(4), Pose3D(5), Transform3D{}));
    // Motion 1 is unused, so its three key frames do not pad the track, which keeps its single
    // pose.
    EXPECT_THAT(read.parts[3].tracks[1], ElementsAre(Pose3D(6)));
}

TEST(Qzc, TheOlderVersionHasNoBoundsAndNoCircles) {
    CollisionMap expected{.version = 2002000,
                          .boxes = {{true, {1, 2, 3}, 45, 6}, {.used = false}},
                          .groundMeshName = "ground.QZP"};
    expected.models[1] = {true, "ソ.QZP"};
    // What the older version lacks stays at the defaults of CollisionMap, here the bounds and the
    // empty list of circles.
    EXPECT_EQ(*ReadQzc(SampleQzc(2002000)), expected);

    expected.version = 2002010;
    expected.minimum = {-1, -2, -3};
    expected.maximum = {4, 5, 6};
    expected.circles = {{true, {7, 8, 9}, 2}};
    EXPECT_EQ(*ReadQzc(SampleQzc()), expected);
    EXPECT_EQ(*WriteQzc(expected), SampleQzc());

    // A negative number where the name's length belongs reads as an empty name, not as damage.
    EXPECT_THAT(ReadQzc(Replaced(SampleQzc(), Lay("ground.QZP"), Lay(-3)))->groundMeshName, IsEmpty());
}

TEST(Qzv, KeysHoldTheChannelsOfTheirKind) {
    const MovieChannels placed{
        .position = {1, 2, 3}, .rotation = {4, 5, 6}, .scale = {7, 8, 9}, .color = {10, 20, 30, 40}};
    // A kind stores only some channels: the scene has just a colour, the camera a position and a
    // rotation, and the sound none. The others load as defaults, while the model in between has
    // all four.
    const MovieDocument expected{
        .length = 120,
        .items = {{"scene", MOVIE_ITEM_SCENE, {}, {{0, 0, {.color = placed.color}}}},
                  {"camera", MOVIE_ITEM_CAMERA, {false, true, false}, {{0, 0, {{1, 2, 3}, {4, 5, 6}}}}},
                  {.name = "腕",
                   .kind = MOVIE_ITEM_QZP,
                   .curves = {.rotation = false},
                   .keys = {{0, 1, placed}, {30, 2, placed}},
                   .folder = "models",
                   .fileName = "a.QZP",
                   .motionFile = "a.QZM",
                   .shadowMode = ShadowMode::PLANAR_DIRECTED},
                  {"sound", MOVIE_ITEM_SOUND, {}, {{15, 1}}},
                  {.name = "image", .keys = {}, .fileName = "ソ表.bmp"}},
        .hasBgm = true,
        .bgmName = "tune",
        .bgmPath = "music\\a.mid",
        .sounds = {{}, {"sounds", "sounds\\a.wav"}},
        .messages = {"", "歩く"},
        .hasNextMovie = true,
        .nextMovieName = "next.QZV"};
    EXPECT_EQ(*ReadQzv(SampleQzv()), expected);
    EXPECT_EQ(*WriteQzv(expected), SampleQzv());
    // The path is written only when hasBgm is set, so here it is lost and the default document
    // comes back.
    EXPECT_EQ(*ReadQzv(*WriteQzv({.bgmPath = "not in use"})), MovieDocument{});
    EXPECT_EQ(ReadQzv(*WriteQzv({.length = 0}))->length, 1);
    // Lengths are brought into the range from 1 to 180: 0 became 1 above, and 500 becomes 180.
    EXPECT_EQ(ReadQzv(*WriteQzv({.length = 500}))->length, 180);
}

TEST(Qzv, TheTrailerCountsAsFarAsItGoes) {
    MovieDocument expected = *ReadQzv(SampleQzv());
    expected.items[1].name = "eye";
    expected.items[2].name = "hero";
    // This trailer breaks off two bytes into the number after "hero". The names before the break
    // count, the empty first name leaves "scene" as it was, and the unfinished shadow mode changes
    // nothing.
    EXPECT_EQ(*ReadQzv(Lay(SampleQzv(), "", 0, "eye", 0, "hero", Shorts(30))), expected);
    expected.items[2].shadowMode = ShadowMode::STENCIL;
    EXPECT_EQ(*ReadQzv(Lay(SampleQzv(), SampleQzvTrailer())), expected);
}

}  // namespace
}  // namespace qz
