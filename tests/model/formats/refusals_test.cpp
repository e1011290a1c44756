/*
 * Checks that damaged, foreign or unsupported files are refused with the right fault, and that the
 * writers refuse whatever the readers would not take back. ErrorAs sends bytes to the reader that
 * a magic names, and ErrorOf turns any result into an optional error, so that one table can cover
 * several formats. The tests that use ReadFile go through files on disk and a FileCheck, which can
 * refuse a file by its header or size before the rest is loaded. Most cases change one detail of a
 * good sample, so the expected fault has a single cause.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "base/text.h"
#include "model/formats/qza.h"
#include "model/formats/qzb.h"
#include "model/formats/qzc.h"
#include "model/formats/qzm.h"
#include "model/formats/qzo.h"
#include "model/formats/qzp.h"
#include "model/formats/qzv.h"
#include "model/formats/sample_files.h"
#include "support/largest_allocation.h"
#include "support/temp_folder.h"

namespace qz {
namespace {

using enum FileFault;

// Error is asked for only when the result failed; success gives no value.
std::optional<FileError> ErrorOf(const auto& result) {
    return result ? std::nullopt : std::optional(result.Error());
}

// Reads the file as the format that this magic stands for.
std::optional<FileError> ErrorAs(std::string_view magic, ByteSpan file) {
    // ReadQzm fills a model that exists already, so it needs one even though the content is thrown
    // away.
    PolyModel model;
    // The formats differ only in the last letter of the magic. An unknown letter ends up at the
    // QZV reader, and an empty magic is not allowed.
    switch (magic.back()) {
    case 'P':
        return ErrorOf(ReadQzp(file));
    case 'M':
        return ErrorOf(ReadQzm(file, model));
    case 'B':
        return ErrorOf(ReadQzb(file));
    case 'A':
        return ErrorOf(ReadQza(file));
    case 'O':
        return ErrorOf(ReadQzo(file));
    case 'C':
        return ErrorOf(ReadQzc(file));
    default:
        return ErrorOf(ReadQzv(file));
    }
}

// The result points into the file's bytes and must not outlive them.
std::string_view MagicOf(const Bytes& file) {
    return AsText(file).substr(0, 3);
}

// The files consist of a header alone, so the version has to be judged before anything after it is
// read; otherwise they would count as damaged. A version between two known ones, such as 2004010
// for QZB, is unknown rather than too old or too new.
TEST(NativeFiles, AVersionWithoutALayoutIsRefused) {
    const std::tuple<std::string_view, int, FileFault> cases[] = {
        {"QZP", 2000079, TOO_OLD},
        {"QZP", 2003000, UNKNOWN_VERSION},
        {"QZP", 2004000, DEVELOPMENT_VERSION},
        {"QZP", 2004001, DEVELOPMENT_VERSION},
        {"QZP", 2005001, TOO_NEW},
        {"QZM", 2002039, TOO_OLD},
        {"QZM", 2002041, TOO_NEW},
        {"QZB", 2003999, TOO_OLD},
        {"QZB", 2004010, UNKNOWN_VERSION},
        {"QZB", 2004021, TOO_NEW},
        {"QZA", 2002999, TOO_OLD},
        {"QZA", 2004010, UNKNOWN_VERSION},
        {"QZA", 2004051, TOO_NEW},
        {"QZO", 2004999, TOO_OLD},
        {"QZO", 2005001, TOO_NEW},
        {"QZC", 2001999, TOO_OLD},
        {"QZC", 2002005, UNKNOWN_VERSION},
        {"QZC", 2002011, TOO_NEW},
        {"QZV", 2004000, TOO_OLD},
        {"QZV", 2004001, UNKNOWN_VERSION},
        {"QZV", 2004051, TOO_NEW},
    };
    for (const auto& [magic, version, fault] : cases)
        EXPECT_EQ(ErrorAs(magic, Header(magic, version)), (FileError{fault, version})) << magic << version;
}

// QZP, QZO and QZC load even when the magic is altered, so their readers cannot tell a foreign
// file by it. The other four compare it and give WRONG_FORMAT for a QZP file.
TEST(NativeFiles, OnlySomeFormatsCompareTheirMagic) {
    for (const Bytes& file : {SampleQzp(), SampleQzo(), SampleQzc()})
        EXPECT_FALSE(ErrorAs(MagicOf(file), Replaced(file, {'Q'}, {'X'}))) << MagicOf(file);
    for (const Bytes& file : {SampleQzm(), SampleQzb(), SampleQza(), SampleQzv()})
        EXPECT_EQ(ErrorAs(MagicOf(file), SampleQzp()), FileError{WRONG_FORMAT}) << MagicOf(file);
}

TEST(NativeFiles, AFileCutAnywhereIsRefused) {
    std::vector<Bytes> files{SampleQzm(),        SampleQzb(),        SampleQza(),
                             SampleQza(2003000), SampleQza(2004000), SampleQzo(),
                             SampleQzc(),        SampleQzc(2002000), SampleQzv()};
    for (const int version : kQzpVersions)
        files.push_back(SampleQzp(version));
    for (const Bytes& file : files) {
        // The cuts start at 3, where the magic is complete, and go up to one byte short of the
        // whole. A reader therefore has to need the very last byte of its sample, and report a
        // missing one as damage, not as a wrong format or version.
        for (size_t length = 3; length < file.size(); ++length) {
            ASSERT_EQ(ErrorAs(MagicOf(file), ByteSpan(file).first(length)), FileError{DAMAGED})
                << MagicOf(file) << " cut to " << length << " of " << file.size();
        }
    }
}

// A file of this size that holds the bytes at its start and zeros after them, which take no room on the disk.
Path SparseFile(const TempFolder& folder, const Path& name, const Bytes& start, uintmax_t size) {
    const Path path = folder.Put(name, start);
    // Making the file longer fills the new part with zeros.
    std::filesystem::resize_file(path, size);
    return path;
}

TEST(NativeFiles, AFileThatItsHeaderRefusesIsNotReadWhole) {
    constexpr uintmax_t kHeavy = 500'000'000;
    const TempFolder folder;
    // The files of zeros are refused for their version, 0, because these two formats do not
    // compare the magic. The last two cases have a good header, but are far larger than their
    // format can be.
    const std::tuple<Path, Bytes, FileCheck, FileError> cases[] = {
        {"zeros.QZP", {}, QzpCheck(), {TOO_OLD, 0}},
        {"zeros.QZO", {}, QzoCheck(), {TOO_OLD, 0}},
        {"a.QZB", SampleQzp(), QzbCheck(), {WRONG_FORMAT}},
        {"new.QZV", Header("QZV", 2004051), QzvCheck(), {TOO_NEW, 2004051}},
        {"long.QZC", Header("QZC", 2002010), QzcCheck(), {DAMAGED}},
        {"long.QZM", Header("QZM", 2002040), QzmCheck(), {DAMAGED}},
    };
    for (const auto& [name, start, check, error] : cases) {
        SCOPED_TRACE(name);
        const Path file = SparseFile(folder, name, start, kHeavy);
        std::optional<FileError> refusal;
        // There is no value where allocations cannot be watched. The fault is still checked then,
        // and only the limit on memory is left out.
        const std::optional<size_t> largest =
            LargestAllocationOf([&] { refusal = ErrorOf(ReadFile(file, check)); });
        EXPECT_EQ(refusal, error);
        if (largest) {
            RecordProperty(name.string() + "LargestAllocation", std::to_string(*largest));
            // The limit is 1 MiB, far below the 500 million bytes of the file but with room for
            // what the check itself needs.
            EXPECT_LT(*largest, size_t{1} << 20);
        }
    }
    // What a header accepts is read whole, and the watch sees it.
    const Path accepted = SparseFile(folder, "a.QZP", SampleQzp(), 2 << 20);
    const std::optional<size_t> largest =
        LargestAllocationOf([&] { EXPECT_TRUE(ReadFile(accepted, QzpCheck())); });
    if (largest) {
        // The file is 2 MiB long, so reading it whole takes at least one block of that size. A
        // watch that saw nothing would fail here, though it would pass the limit above.
        EXPECT_GE(*largest, size_t{2} << 20);
    }
}

// Fills the two formats that have a largest size, with full lists and the longest names, to show
// that their checks refuse nothing that the writers can make.
TEST(NativeFiles, TheLargestFilesOfTheBoundedFormatsPassTheirChecks) {
    const std::string longest(kShortField - 1, 'a');
    CollisionMap map{.groundMeshName = longest};
    map.boxes.resize(kMaxWalls);
    map.circles.resize(kMaxWalls);
    for (CollisionModel& model : map.models)
        model = {true, longest};
    PolyModel lists;
    lists.motions.assign(kMaxMotions, MotionInfo{.used = true, .name = longest});
    lists.sounds.assign(kMaxSounds, longest);

    const TempFolder folder;
    const std::tuple<Path, Result<Bytes>, FileCheck> cases[] = {
        {"full.QZC", WriteQzc(map), QzcCheck()},
        {"full.QZM", WriteQzm(lists), QzmCheck()},
    };
    for (const auto& [name, content, check] : cases) {
        ASSERT_TRUE(content) << name;
        const Path file = folder.Put(name, *content);
        EXPECT_TRUE(ReadFile(file, check)) << name;
        // One more byte is already too much, so the limit in the check equals the size of the
        // fullest file exactly. A new field in either format has to raise it as well.
        std::filesystem::resize_file(file, content->size() + 1);
        EXPECT_EQ(ErrorOf(ReadFile(file, check)), FileError{DAMAGED}) << name << " is as large as it can be";
    }
}

TEST(NativeFiles, WhatARecordCannotHoldIsRefused) {
    // The last corner of the sample's second face: vertex 4, normal 0, colour 1 and uv 2. The
    // face's group follows it, which lets the cases below find that number.
    const Bytes lastCorner = Shorts(4, 0, 1, 2);
    // The name of bone 1 in Shift-JIS, as the file stores it. The number after it is the bone's
    // parent.
    const std::string_view arm = "\x98\x72";
    // The sample has vertices 0 to 4 in 3D and 0 to 3 in 2D, so 5 and 4 are the first that are
    // missing. The face with five corners gets two more corner records, so that its count is the
    // only thing wrong. In the loops, body is part 2 and the parent of part 1, and 3D part 3
    // already hangs from part 1; pointing each back closes a ring.
    const std::pair<const char*, Bytes> cases[] = {
        {"missing vertex", Replaced(SampleQzp(), lastCorner, Shorts(5, 0, 1, 2))},
        {"missing 2D vertex", Replaced(SampleQzb(), Shorts(0, 1, 2, 1), Shorts(4, 1, 2, 1))},
        {"group too high", Replaced(SampleQzp(), Lay(lastCorner, 1), Lay(lastCorner, kMaxGroups))},
        {"negative group", Replaced(SampleQzp(), Lay(lastCorner, 1), Lay(lastCorner, -1))},
        {"five corners", Replaced(SampleQzp(), Lay(1, Bytes{3}), Lay(1, Bytes{5}, lastCorner, lastCorner))},
        {"long texture name", Replaced(SampleQzp(), Lay(kStoredImageName), Lay(std::string(32, 'a')))},
        {"long media name", Replaced(SampleQzv(), Lay(kStoredImageName), Lay(std::string(32, 'a')))},
        {"parent too high", Replaced(SampleQzp(), Lay(arm, 0), Lay(arm, kMaxBones))},
        {"own parent", Replaced(SampleQzp(), Lay(arm, 0), Lay(arm, 1))},
        {"own parent, old", Replaced(SampleQzp(2003030), Lay(arm, 0), Lay(arm, 1))},
        {"own 2D parent", Replaced(SampleQzb(), Lay(arm, 0), Lay(arm, 1))},
        {"2D parts in a loop", Replaced(SampleQza(), Lay("body", 0), Lay("body", 1))},
        {"3D parts in a loop", Replaced(SampleQzo(), Lay("\x83\x5C.QZP", 0), Lay("a", 3))},
    };
    for (const auto& [fault, file] : cases)
        EXPECT_EQ(ErrorAs(MagicOf(file), file), FileError{DAMAGED}) << fault;
}

// Expects that a list is written when it is full, and that one more entry fails instead of giving a bad file.
template <typename Record, typename List>
void ExpectCapacity(Result<Bytes> (*write)(const Record&), List list, size_t capacity) {
    Record record;
    (record.*list).resize(capacity);
    // The entries are defaults, so nothing but their number can make a write fail. The capacity in
    // the message tells which call it was.
    EXPECT_TRUE(write(record)) << capacity;
    (record.*list).emplace_back();
    EXPECT_EQ(ErrorOf(write(record)), FileError{CANNOT_WRITE}) << capacity;
}

TEST(NativeFiles, NoFileIsWrittenThatCouldNotBeRead) {
    ExpectCapacity(WriteQzp, &PolyModel::uvs, kMaxVertices);
    ExpectCapacity(WriteQzp, &PolyModel::faces, kMaxPolygons);
    ExpectCapacity(WriteQzp, &PolyModel::textures, kMaxTextures);
    ExpectCapacity(WriteQzp, &PolyModel::groups, kMaxGroups);
    ExpectCapacity(WriteQzp, &PolyModel::motions, kMaxMotions);
    ExpectCapacity(WriteQzb, &BoneModel2D::bones, kMaxBones);
    ExpectCapacity(WriteQzm, &PolyModel::sounds, kMaxSounds);
    ExpectCapacity(WriteQza, &Object2D::images, kMaxObject2DImages);
    ExpectCapacity(WriteQza, &Object2D::parts, kMaxObject2DParts);
    ExpectCapacity(WriteQzo, &Object3D::parts, kMaxObject3DParts);
    ExpectCapacity(WriteQzc, &CollisionMap::boxes, kMaxWalls);
    ExpectCapacity(WriteQzc, &CollisionMap::circles, kMaxWalls);
    ExpectCapacity(WriteQzv, &MovieDocument::items, kMaxMovieItems);
    ExpectCapacity(WriteQzv, &MovieDocument::sounds, kMaxMovieSounds);
    ExpectCapacity(WriteQzv, &MovieDocument::messages, kMaxMovieMessages);

    PolyModel wrapping;
    // 65536 becomes 0 in a 16-bit count. A writer that compared the count after narrowing it would
    // take this list for an empty one.
    wrapping.uvs.resize(1 << 16);
    EXPECT_EQ(ErrorOf(WriteQzp(wrapping)), FileError{CANNOT_WRITE});
}

TEST(NativeFiles, TheNameOfAnotherFileIsNeverCutOrMangled) {
    // The first name is too long for its field, and the second has Korean letters, which Shift-JIS
    // cannot express. Cutting or replacing characters would make the document point at a different
    // file.
    for (const std::string& name : {std::string(256, 'a'), std::string("한글.bmp")}) {
        PolyModel model;
        model.textures.push_back({true, name});
        model.sounds.push_back(name);
        Object3D object;
        object.parts.push_back({.fileName = name, .loaded = true});
        const Result<Bytes> results[] = {
            WriteQzp(model),
            WriteQzm(model),
            WriteQza({.images = {{name}}}),
            WriteQzo(object),
            WriteQzc({.groundMeshName = name}),
            WriteQzc({.models = {{{true, name}}}}),
            WriteQzv({.items = {{.fileName = name}}}),
            WriteQzv({.hasBgm = true, .bgmPath = name}),
            WriteQzv({.sounds = {{}, {.path = name}}}),
            WriteQzv({.nextMovieName = name}),
        };
        // The error carries the full name, so that a message can show which one to change. The
        // number printed on failure is the position in the list above.
        for (const Result<Bytes>& result : results)
            EXPECT_EQ(ErrorOf(result), (FileError{UNSTORABLE_NAME, 0, name})) << &result - results;

        // A caption refers to nothing, and the document's own name is not stored.
        PolyModel captioned;
        captioned.name = captioned.motions[0].name = captioned.bones[1].name = name;
        EXPECT_TRUE(WriteQzp(captioned));
    }
}

}  // namespace
}  // namespace qz
