#include <cstdio>

#include "base/big_endian.h"
#include "foreign/importing.h"
#include "foreign/lwo.h"
#include "foreign/x.h"
#include "support/commands.h"
#include "support/temp_folder.h"

namespace qz {
namespace {

struct Summary {
    int faces = 0;
    Vec3 minimum;
    Vec3 maximum;
};

// What `assimp info` says of the file as it stands. It turns z round, as its space is right-handed.
Summary Summarize(const std::string& name, ByteSpan content) {
    const TempFolder folder;
    const std::string text = OutputOf("assimp info " + Quoted(folder.Put(name, content)) + " -r");
    const auto point = [&](const char* label) {
        Vec3 p;
        EXPECT_EQ(std::sscanf(&text.at(text.find('(', text.find(label))), "(%f %f %f", &p.x, &p.y, &p.z), 3);
        return p;
    };
    return {ParseInt(text.substr(text.find("Faces:") + 6)), point("Minimum point"), point("Maximum point")};
}

// assimp 5.2 fails on every object without a layer, and the type LWOB has none. So it gets the points as they
// are, and the polygons less their surface numbers, in one layer of the type LWO2.
std::string InALayer(const Bytes& file) {
    std::string form = "LWO2" + LwoChunk("LAYR", std::string(18, '\0'));
    ByteReader in(ByteSpan(file).subspan(12));
    while (in.Remaining() > 0) {
        const std::string id(AsText(in.Take(4)));
        const ByteSpan content = in.Take(ReadBigEndian<uint32_t>(in));
        if (id == "PNTS")
            form += LwoChunk(id, std::string(AsText(content)));
        if (id != "POLS")
            continue;
        std::string polygons = "FACE";
        for (ByteReader words(content); words.Remaining() > 0; words.Skip(2)) {
            const int corners = ReadBigEndian<uint16_t>(words);
            polygons += LwoWords({corners}) + std::string(AsText(words.Take(2 * corners)));
        }
        form += LwoChunk(id, polygons);
    }
    return LwoChunk("FORM", form);
}

TEST(ForeignModels, AnIndependentReaderFindsOurFacesAndBounds) {
    PolyModel model;
    AddFace(model, {{-10, 0, 10}, {-10, 20, 10}, {30, 20, 10}, {30, 0, 10}});
    AddFace(model, {{0, -40, 10}, {0, 0, 50}, {10, 0, 10}});
    model.colors[4] = {255, 0, 0};
    model.textures.push_back({true, "wood.bmp"});

    const Summary x = Summarize("model.x", *ExportX(model));
    EXPECT_EQ(x.faces, 3);
    EXPECT_THAT(x.minimum, IsAt(-2, -8, -10));
    EXPECT_THAT(x.maximum, IsAt(6, 4, -2));

    const Summary lwo = Summarize("model.lwo", AsBytes(InALayer(*ExportLwo(model))));
    EXPECT_EQ(lwo.faces, 2);
    EXPECT_THAT(lwo.minimum, IsAt(-1, -4, -5));
    EXPECT_THAT(lwo.maximum, IsAt(3, 2, -1));
}

}  // namespace
}  // namespace qz
