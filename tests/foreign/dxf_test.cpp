/*
 * Tests the DXF importer on a sample square, on variations in how the text is written, and on
 * damaged or foreign files.
 */
#include "foreign/dxf.h"

#include "foreign/importing.h"

namespace qz {
namespace {

TEST(Dxf, ReadsFlatDoubleSidedFaces) {
    const auto [model, incomplete, dropped] = Load(ImportDxf, SampleDxf());
    EXPECT_FALSE(incomplete);
    EXPECT_THAT(PositionsOf(model, 0), IsTheSampleSquare());
    EXPECT_THAT(NormalsOf(model, 0), FacesTheFront());
    EXPECT_THAT(ColorsOf(model, 0), Each(Color{}));
    EXPECT_TRUE(model.groups[0].doubleSided);
    EXPECT_EQ(model.groups[0].shading, Shading::FLAT);
}

TEST(Dxf, ToleratesWhatWritersVary) {
    // The cases are spaces and blank lines with bare line feeds, values that look like codes, an
    // empty layer name, and a layer named like an entity. A reader that loses the pairing of codes
    // and values fails on them.
    const std::pair<const char*, const char*> variations[] = {
        {"10\r\n2\r\n", " \t10 \n\n \n2.00000000000000000000000000000000\n"},
        {"8\r\n0\r\n", "8\r\n10\r\n62\r\n10\r\n"},
        {"8\r\n0\r\n", "8\r\n\r\n"},
        {"8\r\n0\r\n", "8\r\n3DFACE\r\n"},
    };
    for (const auto& [from, to] : variations) {
        const ImportedModel imported = Load(ImportDxf, Replaced(SampleDxf(), from, to));
        EXPECT_FALSE(imported.incomplete) << to;
        EXPECT_THAT(PositionsOf(imported.model, 0), IsTheSampleSquare()) << to;
    }
}

TEST(Dxf, StopsAtACodeOutOfOrder) {
    // Puts a colour between the first and second corners. Only the face before it is kept, with
    // its four positions and none from the broken face.
    const std::string disordered = Replaced(SampleDxf(), "11\r\n", "62\r\n1\r\n11\r\n");
    const ImportedModel imported = Load(ImportDxf, SampleDxf() + disordered + SampleDxf());
    EXPECT_TRUE(imported.incomplete);
    EXPECT_EQ(imported.model.faces.size(), 1);
    EXPECT_EQ(imported.model.positions.size(), 4);

    EXPECT_EQ(FaultOf(ImportDxf, disordered), FileFault::DAMAGED);
    EXPECT_EQ(FaultOf(ImportDxf, "0\nLINE\n0\nEOF\n"), FileFault::WRONG_FORMAT);
}

}  // namespace
}  // namespace qz
