/*
 * Checks ImportX and ExportX. Most files are short texts put together from kHeader, Triangle and
 * TexturedMaterial, while SampleXScenes supplies the full scene in each form. The importer
 * multiplies positions by five, so a file's 1 is expected as 5 here. Files that are broken or
 * would grow without bound must end in FileFault::DAMAGED, not in a crash or endless work.
 */
#include "foreign/x.h"

#include "base/format.h"
#include "foreign/importing.h"
#include "foreign/sample_x_files.h"
#include "foreign/x/compression.h"

namespace qz {
namespace {

const std::string kHeader = "xof 0302txt 0032\n";

// The children stand after the face list, inside the mesh, where normals and materials belong.
std::string Triangle(const std::string& name = "", const std::string& children = "") {
    return Format("Mesh %s { 3; 1;0;0;, 0;0;0;, 0;1;0;; 1; 3;0,1,2;; %s }\n", name, children);
}

std::string Repeated(const std::string& text, int count) {
    std::string repeated;
    while (count-- > 0)
        repeated += text;
    return repeated;
}

std::string TexturedMaterial(const std::string& texture) {
    return Format("Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; TextureFilename { \"%s\"; } }", texture);
}

TEST(X, ReadsTheSameSceneFromEveryForm) {
    for (const std::string& file : SampleXScenes()) {
        SCOPED_TRACE(file.substr(0, 16));
        const auto [model, incomplete, dropped] = Load(ImportX, file);
        EXPECT_FALSE(incomplete);
        EXPECT_THAT(GroupsOfFaces(model), ElementsAre(0, 0));
        // Vertex (1, 1, 0) shows the order of the transforms: the inner frame doubles x and adds
        // 1, giving (3, 1, 0), the outer one turns and moves that to (-1, 3, 1), and the scale
        // gives (-5, 15, 5).
        EXPECT_THAT(model.positions,
                    ElementsAre(IsAt(0, 5, 5), IsAt(-5, 5, 5), IsAt(-5, 15, 5), IsAt(0, 15, 5)));
        EXPECT_THAT(PositionsOf(model, 1), ElementsAre(IsAt(0, 5, 5), IsAt(-5, 15, 5), IsAt(0, 15, 5)));
        EXPECT_THAT(UvsOf(model, 1), ElementsAre(IsAt(0, 1), IsAt(1, 0), IsAt(1, 0.5f)));
        // The file's normal is (2, 0, -1). Where the inner frame stretches x by two, a normal has
        // to shrink by two, to (1, 0, -1); the outer frame turns it to (0, 1, -1), and it gets
        // length 1.
        EXPECT_THAT(NormalsOf(model, 1), Each(IsAt(0, 0.7071f, -0.7071f)));
        EXPECT_THAT(TexturesOfGroups(model), ElementsAre("t\\a.bmp"));
        EXPECT_EQ(model.groups[0].projection, UvProjection::HAND_EDITED);
    }
}

TEST(X, ComputesNormalsThatTheFileLacks) {
    const PolyModel model = Load(ImportX, SampleX()).model;
    EXPECT_THAT(model.positions, IsTheSampleSquare());
    EXPECT_THAT(NormalsOf(model, 1), FacesTheFront());
}

TEST(X, SplitsAVertexOnlyWhereItsNormalsDiffer) {
    const PolyModel model = Load(ImportX, kHeader + R"(Mesh {
        4; 0;0;0;, 0;1;0;, 1;1;0;, 1;0;0;; 3; 3;0,1,2;, 3;0,2,3;, 3;2,3,1;;
        MeshNormals { 3; 0;0;-1;, 0;0;-1;, 1;0;0;; 3; 3;0,0,0;, 3;1,2,2;, 3;2,2,1;; }
        MeshTextureCoords { 4; 0;0;, 0;0;, 0.5;1;, 0;0;; } })")
                                .model;
    // Normals 0 and 1 have equal values, so using either does not split a vertex. Only vertex 2 is
    // used with two different normals, which makes 4 + 1 = 5; the third face shares the copy that
    // the second one made.
    EXPECT_EQ(model.positions.size(), 5);
    EXPECT_THAT(NormalsOf(model, 0), FacesTheFront());
    EXPECT_THAT(NormalsOf(model, 2), ElementsAre(IsAt(1, 0), IsAt(1, 0), IsAt(0, 0, -1)));
    EXPECT_THAT(PositionsOf(model, 2)[0], IsAt(5, 5));
    EXPECT_THAT(UvsOf(model, 2)[0], IsAt(0.5f, 1));
}

TEST(X, PlacesAMeshOnceForEachReference) {
    const std::string moved =
        "Frame { { Leaf } FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,%d,1;; } }";
    // Both frames refer to Leaf, the first before the file defines it. Leaf appears at z 1 and 2,
    // times five, and not a third time at its own place; Loose has no reference and stays at the
    // origin.
    const std::string file = kHeader + Replaced(moved, "%d", "1") + Triangle("Leaf") +
                             Replaced(moved, "%d", "2") + Triangle("Loose");
    const PolyModel model = Load(ImportX, file).model;
    ASSERT_EQ(model.faces.size(), 3);
    EXPECT_THAT(PositionsOf(model, 0)[0], IsAt(5, 0, 5));
    EXPECT_THAT(PositionsOf(model, 1)[0], IsAt(5, 0, 10));
    EXPECT_THAT(PositionsOf(model, 2)[0], IsAt(5, 0, 0));
}

TEST(X, NotesTexturesWhileThereIsRoomAndCutsNoName) {
    const std::string longName = std::string(28, 'n') + ".bmp";
    // 40 materials, of which the one face uses the first. That name is dropped, so the group has
    // no texture, and the repeats of b.bmp fill the list up to kMaxTextures without being
    // reported.
    const std::string materials = TexturedMaterial(longName) + Repeated(TexturedMaterial("b.bmp"), 39);
    const auto [model, incomplete, dropped] =
        Load(ImportX, kHeader + Triangle("", "MeshMaterialList { 40; 1; 0;; " + materials + "}"));
    ASSERT_EQ(model.textures.size(), kMaxTextures);
    EXPECT_EQ(model.textures.back().name, "b.bmp");
    EXPECT_THAT(TexturesOfGroups(model), ElementsAre(""));
    EXPECT_THAT(dropped, ElementsAre(longName));
}

TEST(X, RefusesDamageAndBombs) {
    const std::string good = kHeader + Triangle("M");
    std::string doubling = good + "Frame F0 { {M} }";
    // Every frame places the one before it twice, so F59 would place the mesh 2^59 times from a
    // file of a few kilobytes.
    for (int level = 1; level < 60; ++level)
        doubling += Format("Frame F%d { {F%d} {F%d} }", level, level - 1, level - 1);
    // The first block ends exactly where the good file ends. With the second block cut off, what
    // remains is a complete scene, and just the size stored in the header tells that something is
    // gone. The cut goes 4 bytes before CK to remove the block's two sizes as well.
    const std::string blocks = CompressX(good + Triangle(), good.size() - 16);

    const std::pair<const char*, std::string> cases[] = {
        {"no mesh", kHeader + "Frame { }"},
        {"unknown form", Replaced(good, "txt ", "text")},
        {"no such vertex", Replaced(good, "0,1,2", "0,1,3")},
        {"no such normal", kHeader + Triangle("", "MeshNormals { 1; 0;0;1;; 1; 3;0,0,1;; }")},
        {"count beyond the file", Replaced(good, "{ 3;", "{ 4000000000;")},
        {"unclosed", good + "Frame {"},
        {"closed too often", good + "}"},
        {"last block missing", blocks.substr(0, blocks.rfind("CK") - 4)},
        {"deep frames", good + Repeated("Frame {", 50000) + Repeated("}", 50000)},
        {"deep unknown objects", good + Repeated("A {", 50000) + Repeated("}", 50000)},
        {"reference loop", good + "Frame A { {B} } Frame B { {A} }"},
        {"reference bomb", doubling},
        {"compression bomb", CompressX(good + std::string(kMaxInflatedXBytes, ' '), 32768)},
    };
    for (const auto& [what, file] : cases)
        EXPECT_EQ(FaultOf(ImportX, file), FileFault::DAMAGED) << what;
    EXPECT_EQ(FaultOf(ImportX, SampleDxf()), FileFault::WRONG_FORMAT);
}

TEST(X, ExportThenImportGivesUnsharedTriangles) {
    PolyModel model = FullModel(2);
    // The dead face and the one with two corners are not written. The quad that remains becomes
    // two triangles with corners of their own, hence six positions.
    model.faces[0].live = false;
    AddFace(model, {{0, 0, 0}, {1, 1, 1}});
    model.textures.push_back({true, "ソ表.bmp"});

    const PolyModel back = Load(ImportX, AsText(*ExportX(model))).model;
    EXPECT_EQ(back.positions.size(), 6);
    const auto secondOfFan = [](const auto& quad) { return std::vector{quad[0], quad[2], quad[3]}; };
    // Positions are scaled on the way out and back, so they are compared with a tolerance; normals
    // and UVs must match exactly.
    EXPECT_THAT(PositionsOf(back, 1), AreNear(secondOfFan(PositionsOf(model, 1))));
    EXPECT_EQ(NormalsOf(back, 1), secondOfFan(NormalsOf(model, 1)));
    EXPECT_EQ(UvsOf(back, 1), secondOfFan(UvsOf(model, 1)));
    EXPECT_THAT(TexturesOfGroups(back), ElementsAre("ソ表.bmp"));

    // Now no live face with three corners is left, and the export refuses to write an empty mesh.
    model.faces[1].live = false;
    EXPECT_FALSE(ExportX(model));
}

}  // namespace
}  // namespace qz
