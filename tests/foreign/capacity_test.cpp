/*
 * Loads generated models of quads through each importer, once at the largest size that fits and
 * once above it. A file that fits must load completely; a larger one must still load, filled to
 * kMaxPolygons faces and marked incomplete.
 */
#include "foreign/dxf.h"
#include "foreign/importing.h"
#include "foreign/lwo.h"
#include "foreign/mqo.h"
#include "foreign/rok.h"
#include "foreign/x.h"

namespace qz {
namespace {

TEST(ForeignModels, LoadUpToTheCapacityAndSayWhenThereIsMore) {
    struct Case {
        const char* format;
        Importer import;
        std::string (*write)(const PolyModel&);
        int quadsThatFit;
    };
    // The X format counts each quad as two polygons, so only half as many fit.
    const Case cases[] = {
        {"X", ImportX, QuadsAsX, kMaxPolygons / 2},
        {"LWO", ImportLwo, [](const PolyModel& m) { return std::string(AsText(*ExportLwo(m))); },
         kMaxPolygons},
        // The first UV entry is set aside, so the last corner of a full model finds none.
        {"MQO", ImportMqo, QuadsAsMqo, kMaxPolygons - 1},
        {"ROK", ImportRok, QuadsAsRok, kMaxPolygons},
        {"DXF", ImportDxf, QuadsAsDxf, kMaxPolygons},
    };
    // Ten quads above the highest limit in the table, so it is too large for every format.
    const PolyModel tooLarge = FullModel(kMaxPolygons + 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_FALSE(Load(c.import, c.write(FullModel(c.quadsThatFit))).incomplete);
        const ImportedModel cut = Load(c.import, c.write(tooLarge));
        EXPECT_TRUE(cut.incomplete);
        EXPECT_EQ(cut.model.faces.size(), kMaxPolygons);
    }
}

}  // namespace
}  // namespace qz
