/*
 * Checks ImportRok on SampleRok and on files that RokFile joins from points, edges and faces. A
 * face lists edges, not points, so the importer has to find the corners by walking from edge to
 * edge.
 */
#include "foreign/rok.h"

#include "foreign/importing.h"

namespace qz {
namespace {

// Eight numbers for each point: its own number first, x, y and z last. The import scales by ten
// and negates y, so point 2 with 2 1 0 lands at (20, -10, 0). The long last number tests the
// parsing of many digits.
const std::string kPoints = "1 0 0 0 0 1 0 0 2 0 0 0 0 2 1 0 3 0 0 0 0 3 0 1.000000000000000000000000000";
const std::string kEdges = "2 1 0 0 3 2 0 0 1 3 0 0";

TEST(Rok, ReadsColouredFacesWithAnyLineEnd) {
    for (const std::string_view lineEnd : {"\r\n", "\n", "\r", "\n\r"}) {
        // SampleRok's line feeds become the line end under test and its carriage returns vanish,
        // so no other line end remains.
        std::string file;
        for (const char c : SampleRok())
            file += c == '\n' ? lineEnd : c == '\r' ? "" : std::string_view(&c, 1);
        const PolyModel model = Load(ImportRok, file).model;
        EXPECT_THAT(PositionsOf(model, 0), IsTheSampleSquare());
        EXPECT_THAT(NormalsOf(model, 0), FacesTheFront());
        EXPECT_THAT(ColorsOf(model, 0), Each(Color{255, 127.5f, 0}));
        EXPECT_TRUE(model.draw.vertexColors && model.groups[0].doubleSided);
        EXPECT_EQ(model.groups[0].shading, Shading::FLAT);
    }
}

TEST(Rok, WalksEdgesThatPointEitherWay) {
    // A face gives its corner count, colour, own number and edges. Edges 1 and 2 of the first face
    // share point 2, so the walk starts at the other end of edge 1: 1, 2, 3. The second face goes
    // on with edge 3, which shares point 1, and gives 2, 1, 3.
    const PolyModel model = Load(ImportRok, RokFile(kPoints, kEdges, "3 0 1 1 2 3 3 13 2 1 3 2")).model;
    EXPECT_THAT(PositionsOf(model, 0), ElementsAre(IsAt(10, 0), IsAt(20, -10), IsAt(30, 0, 10)));
    EXPECT_THAT(PositionsOf(model, 1), ElementsAre(IsAt(20, -10), IsAt(10, 0), IsAt(30, 0, 10)));
    EXPECT_EQ(model.positions.size(), 8);
    // Colour 0 is a grey outside the palette; 13 is the palette's last entry, and 14 is refused
    // below.
    EXPECT_THAT(ColorsOf(model, 0), Each(Color{128, 128, 128}));
    EXPECT_THAT(ColorsOf(model, 1), Each(Color{4.5f, 4.5f, 4.5f}));
}

TEST(Rok, RefusesBrokenRules) {
    const std::string face = "3 0 1 1 2 3";
    const std::pair<const char*, std::string> cases[] = {
        {"point out of order", RokFile(Replaced(kPoints, " 3 0", " 4 0"), kEdges, face)},
        {"point 0", RokFile(kPoints, "0 1 0 0 " + kEdges, face)},
        {"no such point", RokFile(kPoints, "4 1 0 0 " + kEdges, face)},
        {"no such edge", RokFile(kPoints, kEdges, "3 0 1 1 2 4")},
        {"five corners", RokFile(kPoints, kEdges, "5 0 1 1 2 3 1 2")},
        {"no such colour", RokFile(kPoints, kEdges, "3 14 1 1 2 3")},
        {"face out of order", RokFile(kPoints, kEdges, face + " 3 0 3 1 2 3")},
        {"no faces", Replaced(RokFile(kPoints, kEdges, ""), "\r\n\r\n", "\r\n")},
        {"short palette", RokFile(kPoints, kEdges, face, 12)},
        {"long palette", RokFile(kPoints, kEdges, face, 14)},
    };
    for (const auto& [what, file] : cases)
        EXPECT_EQ(FaultOf(ImportRok, file), FileFault::DAMAGED) << what;
    EXPECT_EQ(FaultOf(ImportRok, SampleDxf()), FileFault::WRONG_FORMAT);
}

}  // namespace
}  // namespace qz
