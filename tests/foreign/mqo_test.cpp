/*
 * Feeds ImportMqo small files built as text and checks the loaded model or the fault. Object
 * writes an object with three fixed vertices, so a test states just the faces or extra lines it is
 * about. The damaged cases are SampleMqo with one piece of text exchanged.
 */
#include "foreign/mqo.h"

#include "base/format.h"
#include "base/text.h"
#include "foreign/importing.h"

namespace qz {
namespace {

// An object of three vertices, with any further lines in front of them.
std::string Object(const std::string& name, const std::vector<std::string>& faces,
                   const std::string& extra = "") {
    std::string text = Format("Object \"%s\" {\n%svertex 3 {\n0 0 0\n0 10 0\n10 0 30\n}\nface %d {\n", name,
                              extra, CountOf(faces));
    for (const std::string& face : faces)
        text += face + "\n";
    return text + "}\n}\n";
}

const std::string kTriangle = "3 V(0 1 2)";

TEST(Mqo, ReadsAQuadWithItsUvs) {
    const auto [model, incomplete, dropped] = Load(ImportMqo, SampleMqo());
    EXPECT_FALSE(incomplete);
    EXPECT_THAT(PositionsOf(model, 0), IsTheSampleSquare());
    EXPECT_THAT(NormalsOf(model, 0), FacesTheFront());
    EXPECT_THAT(UvsOf(model, 0), ElementsAre(IsAt(0, 1), IsAt(0, 0), IsAt(1, 0), IsAt(1, 1)));
    EXPECT_THAT(model.groups, ElementsAre(PolyGroup{
                                  .name = "square", .color = {}, .projection = UvProjection::HAND_EDITED}));
}

TEST(Mqo, GroupsCountFromTheObjectAndCoverEveryFace) {
    // The faces with five and two corners are left out, so three faces remain. M(3) gives group 3,
    // which makes four groups. M(40) here and M(-1) in the second object fall back to the object's
    // own group, 0 and 1.
    const std::string first =
        Object("a", {kTriangle + " M(3)", "5 V(0 1 2 1 0)", "2 V(0 1)", kTriangle + " M(40)"});
    // In code page 932 both characters end in the byte of a backslash, which must not act as an
    // escape.
    const std::string second = Object(*EncodeCp932("ソ 表"), {"3 V(2 1 0) M(-1)"}, "mirror 1\nother {\n}\n");
    const PolyModel model = Load(ImportMqo, MqoFile(first + second)).model;
    EXPECT_THAT(GroupsOfFaces(model), ElementsAre(3, 0, 1));
    ASSERT_EQ(model.groups.size(), 4);
    EXPECT_EQ(model.groups[1].name, "ソ 表");
    EXPECT_TRUE(model.groups[1].mirror && !model.groups[0].mirror);
    // The second object's vertices follow the first three, so its index 2 becomes 3 + 2 = 5. Its
    // (10, 0, 30) is divided by ten and z is negated.
    EXPECT_EQ(model.faces[2].corners[0].vertex, 5);
    EXPECT_THAT(model.positions[5], IsAt(1, 0, -3));
}

TEST(Mqo, AnObjectTakesTheTextureOfItsFirstFacesMaterial) {
    // 28 letters and the ending make 32 characters. A name of that length is reported as dropped,
    // not cut.
    const std::string longName = std::string(28, 'n') + ".bmp";
    std::string body = "Material 3 {\n\"texture\" dif(0.8)\n\"b\" tex(\"" + longName +
                       "\")\n\"c\" tex(\"a (1).bmp\") alpha(\"x.bmp\")\n}\n";
    for (const int material : {2, 1, 0})
        body += Object("o", {Format("%s M(%d) UV(0 0 0 1 1 1)", kTriangle, material)});
    const auto [model, incomplete, dropped] = Load(ImportMqo, MqoFile(body));
    EXPECT_THAT(TexturesOfGroups(model), ElementsAre("a (1).bmp", "", ""));
    EXPECT_THAT(dropped, ElementsAre(longName));
}

TEST(Mqo, LeavesOutAnObjectThatItCannotRead) {
    for (const char* line : {"vertex 4097 {\n}\n", "BVertex 3 {\n}\n"}) {
        const auto imported =
            Load(ImportMqo, MqoFile(Object("a", {kTriangle}, line) + Object("b", {kTriangle})));
        EXPECT_TRUE(imported.incomplete);
        // The object left out still uses up number 0, so the face of b stays in group 1.
        EXPECT_THAT(GroupsOfFaces(imported.model), ElementsAre(1));
    }
}

TEST(Mqo, RefusesOtherHeadersAndDamage) {
    EXPECT_EQ(FaultOf(ImportMqo, Replaced(SampleMqo(), "\r\n", "\n")), FileFault::WRONG_FORMAT);
    EXPECT_EQ(FaultOf(ImportMqo, Replaced(SampleMqo(), "Eof", "")), FileFault::DAMAGED);
    for (const char* vertices : {"V(0 1 2 4)", "V(0 1 2 -1)", "V(0 1 2)"})
        EXPECT_EQ(FaultOf(ImportMqo, Replaced(SampleMqo(), "V(0 1 2 3)", vertices)), FileFault::DAMAGED);
}

}  // namespace
}  // namespace qz
