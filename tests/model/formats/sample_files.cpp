/*
 * Assembles the bytes of native files from constants, block by block. Helpers return the blocks
 * that several layouts share, and the Sample functions join them behind a Header in the order of
 * the arguments, which is the order of the bytes. The version argument picks between layouts, so a
 * change to a shared helper reaches each format and version that uses it. The type of a literal
 * fixes its width: 0 and 0.f take four bytes, Shorts two a value, and Bytes{3} one.
 */
#include "model/formats/sample_files.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace qz {
namespace {

constexpr int kIgnored = 0x7A7A7A7A;
constexpr std::string_view kWalk = "\x95\xE0\x82\xAD";  // 歩く
constexpr std::string_view kArm = "\x98\x72";           // 腕
constexpr std::string_view kNone = "\x82\xC8\x82\xB5";  // なし

Bytes Colors() {
    return Lay(10.f, 20.f, 30.f, 40.f, 50.f, 60.f, 70.f, 80.f);
}

Bytes Uvs() {
    return Lay(0.25f, 0.5f, 0.75f, 1.f, 0.f, 0.125f);
}

Bytes Textures() {
    return Lay(Shorts(2), 0, 1, kStoredImageName);
}

// Bytes{3} is a single byte of value 3, so the block takes 17 bytes; with round brackets it would
// be three zero bytes.
Bytes Projection() {
    return Lay(Bytes{3}, 1.f, 2.f, 3.f, 4.f);
}

Bytes Surface() {
    return Lay(11.f, 12.f, 13.f, 14.f, 3);
}

// Motion 1 is not in use.
Bytes Motions() {
    // After the count of 3, a motion is a flag and, where the flag is 1, a name and a length. The
    // motion that is not in use is thus a lone 0.
    return Lay(3, 1, kWalk, 40, 0, 1, "run", 20);
}

Bytes MotionsAndSounds() {
    return Lay(7, 8, 9, 3, 1, kWalk, 0, 40, 0, 1, "run", 0, 20, 2, kNone, "step.wav");
}

Bytes Pose3D(float x) {
    return Lay(x, 2.f, 3.f, 0.f, 0.6f, 0.f, 0.8f, 4.f, 5.f, 6.f);
}

Bytes Pose2D(float x) {
    return Lay(x, 2.f, 30.f, 4.f, 5.f);
}

// The root has no keys; the arm has two in the first motion and one in the last.
Bytes Skeleton(Bytes (*pose)(float)) {
    // A bone is a name, an int, a rest pose and then a key count for each of the three motions,
    // the unused one included. The arm's counts are 2 (frames 5 and 25), 0 and 1 (frame 7). The x
    // values run from 0 to 4 in file order, so a pose read from the wrong place shows.
    return Lay(Motions(), 2, "root", 0, pose(0), 0, 0, 0,  //
               kArm, 0, pose(1), 2, 5, pose(2), 25, pose(3), 0, 1, 7, pose(4));
}

Bytes QzpTables() {
    return Lay(0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 1.f, 1.f, 0.f, 1.f, 0.f, 0.f, 2.f, 0.f, 0.f,  //
               0.f, 1.f, 0.f, Colors(), Uvs());
}

Bytes QzpWeights(int version) {
    Bytes weights;
    // The five rounds must match the 5 that SampleQzp puts first in its sizes. A weight takes 8
    // bytes, or 12 from 2001060 on; an empty Bytes adds nothing, whereas an empty text would add a
    // four-byte length.
    for (int vertex = 0; vertex < 5; ++vertex)
        weights = Lay(weights, Shorts(1, 0), 0.25f, version >= 2001060 ? Lay(vertex % 2) : Bytes{});
    return weights;
}

Bytes QzpFaces(int version) {
    const Bytes quad = Shorts(0, 0, 0, 0, 1, 0, 0, 1, 2, 0, 0, 2, 3, 0, 0, 1);
    // The corner count is one byte, and four shorts follow for each corner. Up to 2001060 the
    // fifth vertex makes the quad a pentagon.
    const Bytes first = version <= 2001060 ? Lay(Bytes{5}, quad, Shorts(4, 0, 0, 0)) : Lay(Bytes{4}, quad);
    return Lay(Shorts(2), 1, first, 0, 1, Bytes{3}, Shorts(3, 0, 1, 0, 2, 0, 1, 1, 4, 0, 1, 2), 1);
}

Bytes QzpGroup(int version, std::string_view name, int texture) {
    // The first test that passes decides, so the order of the tests matters: 2002100 is past the
    // second limit and has a branch of its own, and 2003030 falls through to the last return.
    if (version <= 2001060)
        return Lay(name, texture, Projection());
    if (version <= 2002020)
        return Lay(1, name, texture, Projection());
    if (version == 2002100)
        return Lay(name, texture, Surface(), Projection(), 6, 0, 1);
    return Lay(name, texture, Surface(), Projection(), 1, 6, 0, 1, 21, 22, 23);
}

Bytes QzpEnding(int version) {
    const Bytes color = Lay(91.f, 92.f, 93.f, 94.f);
    const Bytes drawFlags = Lay(0, 0, 1, 2.5f);
    if (version <= 2001060)
        return color;
    if (version <= 2002100)
        return Lay(color, kIgnored);
    if (version >= 2004002)
        return Lay(drawFlags, Skeleton(Pose3D));
    // Of kQzpVersions only 2003030 gets this far. Two keys are 72 filler bytes, 36 for each, the
    // same size as the record that rest() lays out: three floats, 12 filler bytes and three
    // floats.
    const Bytes twoKeys(2 * 36, 0x7A);
    const auto rest = [](float x) { return Lay(x, 2.f, 3.f, Bytes(12, 0x7A), 4.f, 5.f, 6.f); };
    // Here the names and keys come first, then both rest records, and the motions last, while
    // Skeleton begins with the motions.
    return Lay(color, kIgnored, 99, 2, 4, 9,  //
               2, kIgnored, "root", 0, twoKeys, kIgnored, kArm, 0, twoKeys, rest(0), rest(1),
               MotionsAndSounds(), kIgnored, kIgnored, drawFlags);
}

Bytes PartKey(int frame, int visible, int image) {
    return Lay(frame, visible, Pose2D(1), image, 10, 20, 30, 40);
}

}  // namespace

Bytes Header(std::string_view magic, int version) {
    // The magic is turned into Bytes first, because Lay would put a length in front of a text.
    return Lay(Bytes(magic.begin(), magic.end()), version);
}

Bytes Replaced(const Bytes& file, const Bytes& fields, const Bytes& replacement) {
    // Empty fields match at the very start of a file that has bytes, so the replacement would then
    // go before the magic.
    const auto found = std::search(file.begin(), file.end(), fields.begin(), fields.end());
    if (found == file.end()) {
        // ADD_FAILURE records the failure and lets the function go on, so it can still return a
        // value, here the unchanged file.
        ADD_FAILURE() << "The file does not hold " << testing::PrintToString(fields);
        return file;
    }
    // The replacement may be longer or shorter than the fields. Counts and lengths elsewhere in
    // the file are not adjusted, so the caller has to replace those too.
    return Lay(Bytes(file.begin(), found), replacement, Bytes(found + std::ssize(fields), file.end()));
}

Bytes SampleQzp(int version) {
    // Five positions, one normal, two colours and three UV pairs, which is what QzpTables lays
    // out: 15, 3, 8 and 6 floats.
    const Bytes sizes = Shorts(5, 1, 2, 3);
    if (version == 2000080) {
        return Lay(Header("QZP", version), kIgnored, kIgnored, 1, kIgnored, sizes, Shorts(77), QzpTables(),
                   QzpFaces(version), kStoredImageName, Projection());
    }
    return Lay(Header("QZP", version), version <= 2001060 ? Lay(kIgnored) : Bytes{}, sizes, QzpTables(),
               QzpWeights(version), QzpFaces(version), Textures(), 2, QzpGroup(version, "skin", 1),
               QzpGroup(version, "plain", 0), QzpEnding(version));
}

Bytes SampleQzm() {
    return Lay(Header("QZM", 2002040), 40, MotionsAndSounds());
}

Bytes SampleQzb(int version) {
    const Bytes weight = Lay(Shorts(1, 0), 0.25f, 0);
    // The three counts stand for four flat positions (8 floats), two colours and three UV pairs.
    // The four weights must match the first count.
    return Lay(Header("QZB", version), Shorts(4, 2, 3), 0.f, 0.f, 9.f, 0.f, 9.f, 8.f, 0.f, 8.f, Colors(),
               Uvs(), weight, weight, weight, weight, Shorts(2),                        //
               1, Bytes{4}, Shorts(0, 1, 2, 1, 1, 0, 1, 2, 2, 0, 0, 3, 3, 1, 0, 0), 0,  //
               0, Bytes{3}, Shorts(3, 0, 0, 2, 2, 0, 0, 1, 1, 0, 0, 0), 1,              //
               Textures(), 1, "skin", 1, Surface(), Projection(), 0, 0, 1, 0, 1.f, Skeleton(Pose2D));
}

Bytes SampleQza(int version) {
    if (version == 2003000)
        return Lay(Header("QZA", version), 3, "", kStoredImageName, "b", 45, 3, 0, 1, 10, 2, 20, 0);
    // Only 2004050 stores part names; for other versions the empty Bytes leaves out the length as
    // well.
    const auto name = [&](std::string_view text) { return version == 2004050 ? Lay(text) : Bytes{}; };
    return Lay(Header("QZA", version), 2,                                             //
               kStoredImageName, 11, 21, 0, 0, 0, 0, 0, 0, 12, 22, 0, 0, 0, 0, 0, 0,  //
               "b", 21, 22, Motions(), 3,                                             //
               1, name(kArm), 2, 2, PartKey(0, 1, 0), PartKey(15, 0, 1), 0, 0,        //
               1, name("body"), 0, 0, 0, 1, PartKey(3, 1, 1));
}

Bytes SampleQzo() {
    // The frames 0 and 30 are listed once, with the first motion, so the poses of a part carry no
    // frame beside them, unlike the keys in Skeleton.
    return Lay(Header("QZO", 2005000), 3, 1, kWalk, 40, 2, 0, 30, 0, 1, "still", 20, 0, 4,  //
               1, 1.f, 2.f, 3.f, "\x83\x5C.QZP", 0, 1, Pose3D(1), Pose3D(2), Pose3D(3),     //
               0,                                                                           //
               1, 4.f, 5.f, 6.f, "hand.QZP", 1, 0, Pose3D(4), Pose3D(5), Pose3D(6));
}

Bytes SampleQzc(int version) {
    const Bytes boxes = Lay(2, 1, 1.f, 2.f, 3.f, 45.f, 6.f, 0, 0.f, 0.f, 0.f, 0.f, 5.f);
    const Bytes firstModels = Lay(0, 1, "\x83\x5C.QZP");
    if (version == 2002000)
        return Lay(Header("QZC", version), boxes, "ground.QZP", 2, firstModels);
    // The count of 10 must match the entries after it: firstModels gives two, a lone 0 and a 1
    // with its name, and the eight zeros are the rest.
    return Lay(Header("QZC", version), -1.f, -2.f, -3.f, 4.f, 5.f, 6.f, boxes, 1, 1, 7.f, 8.f, 9.f, 2.f,
               "ground.QZP", 10, firstModels, 0, 0, 0, 0, 0, 0, 0, 0);
}

Bytes SampleQzv() {
    const Bytes color = Lay(10.f, 20.f, 30.f, 40.f);
    const Bytes placement = Lay(1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 7.f, 8.f, 9.f);
    // Five items follow the 120. Each has a name, a key count, a kind and three ints, then its
    // keys, whose fields after the two leading ints depend on the kind. The arm has two keys, at 0
    // and 30, and the image has none.
    return Lay(Header("QZV", 2004050), 120, 5,                                        //
               "scene", 1, 6, 1, 1, 1, 0, 0, color,                                   //
               "camera", 1, 5, 0, 1, 0, 0, 0, 1.f, 2.f, 3.f, 4.f, 5.f, 6.f,           //
               kArm, 2, 4, 1, 0, 1, 0, 1, placement, color, 30, 2, placement, color,  //
               "sound", 1, 8, 1, 1, 1, 15, 1,                                         //
               "image", 0, 0, 1, 1, 1,                                                //
               "models", "a.QZP", "a.QZM", 21, "", kStoredImageName, "", 0,           //
               1, "tune", "music\\a.mid", 2, "sounds", "sounds\\a.wav", 2, kWalk, 1, "next.QZV");
}

Bytes SampleQzvTrailer() {
    return Lay("", 0, "eye", 0, "hero", 30, "", 0, "", 0);
}

}  // namespace qz
