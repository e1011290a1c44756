/*
 * Tests reading and writing of LWO files, mostly with small files put together from chunks. They
 * cover how surfaces become colours and groups, polygon lists with irregular entries, refusal of
 * damaged files, the exact bytes of an export, and a round trip.
 */
#include "foreign/lwo.h"

#include "foreign/importing.h"

namespace qz {
namespace {

using namespace std::string_literals;

constexpr Color kGrey{128, 128, 128};
constexpr Color kOrange{255, 128, 0};

std::string File(const std::string& names, const std::vector<int>& polygons, const std::string& surfaces) {
    // The NOTE chunk is one the importer has to skip, and its three bytes make it odd in length,
    // which IFF files pad to an even one.
    return LwoChunk("FORM", "LWOB" + LwoChunk("NOTE", "odd") + LwoSquarePoints() + LwoChunk("SRFS", names) +
                                LwoChunk("POLS", LwoWords(polygons)) + surfaces);
}

TEST(Lwo, ReadsAColouredPolygon) {
    const PolyModel model = Load(ImportLwo, SampleLwo()).model;
    EXPECT_THAT(PositionsOf(model, 0), IsTheSampleSquare());
    EXPECT_THAT(NormalsOf(model, 0), FacesTheFront());
    EXPECT_THAT(ColorsOf(model, 0), Each(kOrange));
    EXPECT_EQ(model.groups[0].color, kOrange);
}

TEST(Lwo, MatchesSurfacesByNameAndGroupsByColour) {
    const std::string surfaces = LwoSurface("c\0"s, {255, 128, 0}) + LwoSurface("unknown\0"s, {1, 2, 3}) +
                                 LwoSurface("a\0"s, {255, 128, 0});
    // Each polygon is a corner count, its corners and a surface number from 1. The three use a, bb
    // and d. Neither bb nor d has a SURF chunk: bb ends up in the grey group 1, while d gets the
    // colour of "unknown" in group 3.
    const std::vector<int> polygons{3, 0, 1, 2, 1, 3, 0, 1, 2, 2, 3, 0, 1, 2, 4};
    const PolyModel model = Load(ImportLwo, File("a\0bb\0\0c\0d\0"s, polygons, surfaces)).model;
    ASSERT_EQ(model.groups.size(), 4);
    EXPECT_EQ(model.groups[1].color, kGrey);
    EXPECT_EQ(model.groups[3].color, (Color{1, 2, 3}));
    EXPECT_THAT(GroupsOfFaces(model), ElementsAre(2, 1, 3));
}

TEST(Lwo, StaysInStepAfterOddPolygons) {
    // The five-cornered polygon keeps its first four corners. Surfaces 0, 9 and -1 name nothing
    // and give grey. After the negative number comes a count of detail polygons, here 1, which
    // must be read as well, or the last polygon would start one word early.
    const std::vector<int> polygons{5, 0, 1, 2, 3, 0, 0, 3, 0, 1, 2, 9, 3, 0, 1, 2, -1, 1, 3, 1, 2, 3, 1};
    const PolyModel model = Load(ImportLwo, File("a\0"s, polygons, LwoSurface("a\0"s, {255, 128, 0}))).model;
    EXPECT_THAT(PositionsOf(model, 0), IsTheSampleSquare());
    EXPECT_THAT(model.colors, ElementsAre(kGrey, kGrey, kGrey, kOrange));
    EXPECT_THAT(PositionsOf(model, 3), ElementsAre(IsAt(-2, 4), IsAt(2, 4), IsAt(2, 0)));
}

TEST(Lwo, RefusesOtherFilesAndDamage) {
    const std::string nameless = Replaced(SampleLwo(), "SRFS", "TAGS");
    EXPECT_EQ(FaultOf(ImportLwo, SampleDxf()), FileFault::WRONG_FORMAT);
    // Both lack the surface names, but the form type is judged first, so the fault is the wrong
    // format and not damage.
    EXPECT_EQ(FaultOf(ImportLwo, Replaced(nameless, "LWOB", "LWO2")), FileFault::WRONG_FORMAT);
    // In turn: no names, a file cut short, a corner 4 where the points end at 3, and a polygon
    // without its surface number.
    for (const std::string& file : {nameless, SampleLwo().substr(0, SampleLwo().find("SURF")),
                                    File("", {3, 0, 1, 4, 1}, ""), File("", {3, 0, 1, 2}, "")})
        EXPECT_EQ(FaultOf(ImportLwo, file), FileFault::DAMAGED);
}

TEST(Lwo, WritesOneSurfaceForEachColour) {
    PolyModel model = Load(ImportLwo, File("", {3, 0, 1, 2, 0, 3, 0, 2, 3, 0, 1, 3, 0, 1, 2, 0}, "")).model;
    model.positions = {{10, 0, -20}, {}, {}, {}};
    // Both colours lose their fractions and become 1, 2, 3, so the first two faces share a
    // surface. The third face's index lies beyond the table, which gives white.
    model.colors = {{1.9f, 2, 3}, {1.1f, 2, 3}};  // The third face's colour is a loose end.
    model.faces[3].live = false;

    const std::string attributes =
        "FLAG\0\2\0\4SMAN\0\4\x3F\x46\xD3\xF2"s + "DIFF\0\2\1\0TRAN\0\2\0\0"s + "SPEC\0\2\0\0GLOS\0\2\0\0"s;
    // Positions are written at a tenth of their size as big-endian floats: 10 becomes 1.0 (3F80
    // 0000) and -20 becomes -2.0 (C000 0000).
    const std::string points = LwoWords({0x3F80, 0, 0, 0, 0xC000, 0}) + std::string(36, '\0');
    EXPECT_EQ(AsText(*ExportLwo(model)),
              LwoChunk("FORM", "LWOB" + LwoChunk("SRFS", "QZ0\0QZ1\0"s) + LwoChunk("PNTS", points) +
                                   LwoChunk("POLS", LwoWords({3, 0, 1, 2, 1, 3, 0, 2, 3, 1, 1, 3, 2})) +
                                   LwoChunk("SURF", "QZ0\0COLR\0\4\1\2\3\0"s + attributes) +
                                   LwoChunk("SURF", "QZ1\0COLR\0\4\xFF\xFF\xFF\0"s + attributes)));
}

TEST(Lwo, ExportThenImportKeepsMoreColoursThanGroups) {
    PolyModel model = FullModel(40);
    // Gives each face a red of its own through its first corner, the one whose colour is expected
    // back on the whole face.
    for (int face = 0; face < 40; ++face)
        model.colors[4 * face].r = static_cast<float>(face);
    const PolyModel back = Load(ImportLwo, AsText(*ExportLwo(model))).model;
    for (int face = 0; face < 40; ++face) {
        EXPECT_THAT(PositionsOf(back, face), AreNear(PositionsOf(model, face)));
        EXPECT_THAT(ColorsOf(back, face), Each(model.colors[4 * face]));
    }
    EXPECT_THAT(Load(ImportLwo, AsText(*ExportLwo({}))).model.faces, IsEmpty());
}

}  // namespace
}  // namespace qz
