/*
 * Checks reading and writing of MX files. Import tests start from SampleMx or from MxFile, which
 * takes number pairs for the faces and a list of names. Export tests start from TexturedTriangle
 * and compare the bytes or load them again, where the triangle comes back with a fourth corner
 * equal to its first.
 */
#include "base/byte_writer.h"
#include "foreign/importing.h"

namespace qz {
namespace {

// One triangle in group 0, which has texture 2.
PolyModel TexturedTriangle(const std::string& name, Size size) {
    PolyModel model;
    AddFace(model, {{1, 2, 3}, {4, 5, 6}, {7, 8, 10}});
    model.normals = {{0.5f, 0.25f, -1}};
    model.uvs = {{0.25f, 0.5f}, {1, 0}, {0, 1}};
    model.colors[0] = {1.9f, 2, 3};
    model.textures = {{}, {true, "on no face.png"}, {true, name, size}};
    model.groups[0].texture = 2;
    return model;
}

TEST(Mx, ReadsATexturedFace) {
    const PolyModel model = Load(ImportMxWithImages, SampleMx("wood")).model;
    EXPECT_THAT(PositionsOf(model, 0), IsTheSampleSquare());
    EXPECT_THAT(NormalsOf(model, 0),
                ElementsAre(IsAt(0, -0.6f, -0.8f), IsAt(0, 0, -1), IsAt(0, 0, -1), IsAt(0, 0, -1)));
    EXPECT_THAT(UvsOf(model, 0), ElementsAre(IsAt(0, 1), IsAt(0, 0), IsAt(1, 0), IsAt(1, 1)));
    EXPECT_THAT(ColorsOf(model, 0), Each(Color{255, 128, 0}));
    EXPECT_THAT(TexturesOfGroups(model), ElementsAre("wood.bmp"));
    EXPECT_TRUE(model.draw.vertexColors);
}

TEST(Mx, NumbersPointAtNameEntriesAndGroupsCoverTheFaces) {
    // Each pair is texture, then group. Entry 1 is empty, and -1 and 7 point at no entry, so those
    // faces get no texture; group 99 falls back to 0. The last name fills 16 bytes, so no zero
    // ends it.
    const std::string file =
        MxFile({{-1, 99}, {2, 1}, {1, 2}, {7, 3}, {0, 4}}, {"a", "", "sixteen letters."});
    const PolyModel model = Load(ImportMxWithImages, file).model;
    EXPECT_THAT(GroupsOfFaces(model), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(TexturesOfGroups(model), ElementsAre("", "sixteen letters..bmp", "", "", "a.bmp"));
    EXPECT_EQ(model.textures.size(), 3);
}

TEST(Mx, SkippedRecordsDoNotShiftTheNames) {
    // The 2001st face is skipped and marks the import incomplete, yet its record must still count
    // when the names are located.
    for (const int faces : {2000, 2001}) {
        const auto imported = Load(ImportMxWithImages, MxFile(std::vector<MxFace>(faces, {0, 0}), {"a"}, 31));
        EXPECT_EQ(imported.incomplete, faces > 2000);
        EXPECT_EQ(imported.model.faces.size(), 2000);
        EXPECT_THAT(PositionsOf(imported.model, 1999), IsTheSampleSquare());
        EXPECT_THAT(TexturesOfGroups(imported.model), ElementsAre("a.bmp"));
    }
}

TEST(Mx, RefusesSectionsBeyondTheFile) {
    EXPECT_EQ(FaultOf(ImportMxWithImages, SampleMx().substr(0, SampleMx().size() - 1)), FileFault::DAMAGED);
    EXPECT_EQ(FaultOf(ImportMxWithImages, SampleDxf()), FileFault::WRONG_FORMAT);
}

TEST(Mx, WritesTheLayoutThatPeersRead) {
    ByteWriter expected;
    // The last six numbers pair a size with an offset: 32 + 16 + 12 = 60 bytes start at 32, the
    // next 168 at 92, and the 32 bytes of names at 92 + 168 = 260.
    expected.Number(std::array{0x46584D, 256, 60, 32, 168, 92, 32, 260});
    expected.Zeros(32);
    expected.Number(std::array<float, 4>{1, 1, 1, 0});
    expected.Number(std::array<int16_t, 6>{1, 1});
    // Y and z are negated. The corners go out as first, third, second, first, but the texture
    // coordinates below as first, second, third, first.
    expected.Number(std::array<float, 16>{1, -2, -3, 1, 7, -8, -10, 1, 4, -5, -6, 1, 1, -2, -3, 1});
    for (int corner = 0; corner < 4; ++corner)
        expected.Number(std::array<float, 4>{0.5f, 0.25f, -1, 0});
    // Texture coordinates count pixels of the 64 x 32 image: (0.25, 0.5) becomes (16, 16).
    expected.Number(std::array<float, 8>{16, 16, 64, 0, 0, 32, 16, 16});
    expected.U32(0x010203);
    // Texture 2 of the model becomes name entry 1. Entry 0 stays blank, and the ending .BMP is not
    // stored.
    expected.Number(MxFace{.texture = 1, .group = 0});
    expected.Zeros(16);
    expected.Number(std::array<char, 16>{"wood"});
    EXPECT_EQ(*ExportMx(TexturedTriangle("wood.BMP", {64, 32})), *expected.Finish());
}

TEST(Mx, ExportThenImportKeepsTextureAndUvs) {
    // With no known size, export and import have to measure the texture alike, or the UVs would
    // come back scaled.
    for (const auto& [name, size] : {std::pair{"ソ表.bmp", Size{64, 32}}, std::pair{"missing.bmp", Size{}}}) {
        const PolyModel back =
            Load(ImportMxWithImages, AsText(*ExportMx(TexturedTriangle(name, size)))).model;
        EXPECT_THAT(PositionsOf(back, 0),
                    ElementsAre(IsAt(1, 2, 3), IsAt(4, 5, 6), IsAt(7, 8, 10), IsAt(1, 2, 3)));
        EXPECT_THAT(UvsOf(back, 0),
                    ElementsAre(IsAt(0.25f, 0.5f), IsAt(1, 0), IsAt(0, 1), IsAt(0.25f, 0.5f)));
        EXPECT_EQ(TexturesOfGroups(back)[0], name);
    }
}

// Its faces go all the same, measured as the import measures a face with an empty name entry.
TEST(Mx, LeavesOutATextureNameThatItCannotStore) {
    // In turn: another ending, a stem of 16 characters, a letter that code page 932 lacks, and an
    // empty stem.
    for (const char* name : {"wood.png", "sixteen letters..bmp", "é.bmp", ".bmp"}) {
        SCOPED_TRACE(name);
        const PolyModel model = TexturedTriangle(name, {64, 32});
        const Result<Bytes> file = ExportMx(model);
        ASSERT_TRUE(file);
        EXPECT_EQ(AsText(*file).substr(file->size() - 32), std::string(32, '\0'));
        EXPECT_THAT(TexturesMxLeavesOut(model), ElementsAre(name));

        const PolyModel back = Load(ImportMxWithImages, AsText(*file)).model;
        EXPECT_THAT(UvsOf(back, 0),
                    ElementsAre(IsAt(0.25f, 0.5f), IsAt(1, 0), IsAt(0, 1), IsAt(0.25f, 0.5f)));
        EXPECT_THAT(TexturesOfGroups(back), Each(""));
    }
    // Texture 1 has an ending that cannot be stored either, but no face uses it, so it is not
    // reported.
    EXPECT_THAT(TexturesMxLeavesOut(TexturedTriangle("wood.bmp", {})), IsEmpty());
}

}  // namespace
}  // namespace qz
