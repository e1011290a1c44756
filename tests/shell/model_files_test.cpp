/*
 * Drives the program's file menu inside a scenario and checks what opening, saving, importing and
 * exporting do to the current model. Most tests put a file into the scenario's folder, pick a menu
 * item for it, and then compare the current model, the texts and dialogs recorded in `boxes`, or a
 * pixel of the preview. Answers to dialogs are laid down before the step that raises them. Tests
 * of refused input keep a copy of the model from before, since a refusal has to leave it equal.
 */
#include "shell/model_files.h"

#include "base/files.h"
#include "model/formats/qzp.h"
#include "model/formats/sample_files.h"
#include "shell/settings.h"
#include "support/foreign_samples.h"
#include "support/pixels.h"
#include "support/sample_models.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using ModelFiles = Scenario;

const std::string kOpenQzp = "読み込み ( QZP -> 2000.08 ～ 2005 )";
const std::string kSaveQzp = "　保存　  ( QZP -> Quazibo 2005 )";

// Where the sample of each foreign format has a face.
constexpr Vec3 kOnSample{0.5f, 3, 0};

// `item` is the caption of the format's own menu entry; `file` and `content` are what gets put
// into the folder for it.
struct Import {
    std::string item;
    std::string file;
    std::string content;
};

std::vector<Import> Imports() {
    // The extensions are written in mixed case (dxf, LWO, Mqo, ROK), so the format has to be
    // recognised whatever the case of its letters.
    return {{"読み込み ( DXF )", "a.dxf", SampleDxf()},
            {"読み込み ( LWO -> LightWave 5.6 )", "a.LWO", SampleLwo()},
            {"読み込み ( MQO -> メタセコイア 2.2.3 )", "a.Mqo", SampleMqo()},
            {"読み込み ( MX -> HSP 2.55 )", "a.mx", SampleMx()},
            {"読み込み ( ROK -> 六角大王 5.25 )", "a.ROK", SampleRok()},
            {"読み込み ( X -> DirectX 9 )", "a.x", SampleX()}};
}

TEST_F(ModelFiles, ASavedModelOpensAgainAsItWas) {
    // The name holds a Hangul letter, a printf conversion and a mixed-case extension, so it comes
    // back equal only if it is neither used as a format string nor squeezed into a Japanese code
    // page.
    Open(FullModel(20), "한 %s.Qzp");
    const PolyModel opened = *CurrentPolyModel();
    EXPECT_EQ(opened.name, "한 %s.Qzp");

    create_directory(folder / "other");
    // The dot in `copy.v2` must not pass for an extension: the file that is opened below is
    // `copy.v2.QZP`, with the ending added and nothing cut off.
    FileMenu(kSaveQzp, folder / "other/copy.v2");
    // Going to the preview empties the current model, so the comparison below can't succeed on
    // what was left from before the save.
    Click("プレビュー");
    FileMenu(kOpenQzp, folder / "other/copy.v2.QZP");
    // An opened model takes the name of its file, and the comparison covers the name, so the first
    // name is put back.
    CurrentPolyModel()->name = opened.name;
    EXPECT_EQ(*CurrentPolyModel(), opened);

    const std::vector<BoxRecord> dialogs = boxes->Take();
    // The three are the first opening, the save and the second opening. The first starts in Data,
    // and the third starts where the first file was found, not in `other`.
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_EQ(dialogs[0].folder, folder / "Data");
    EXPECT_EQ(dialogs[1].defaultName, opened.name);
    EXPECT_EQ(dialogs[2].title, "読み込む QZP ファイルを選択して下さい");
    EXPECT_EQ(dialogs[2].folder, folder.Root()) << "a save does not move the folder that opening starts in";
}

TEST_F(ModelFiles, ARefusedFileIsNamedAndChangesNothing) {
    Open(SquareModel({}, 4));
    const PolyModel before = *CurrentPolyModel();
    Bytes cut = SampleQzp();
    // One byte less is enough for the file to count as damaged.
    cut.pop_back();
    // Version 2000079 reads as 2000.079, just under the 2000.08 that the menu names, and 2005001
    // is just over 2005. 2004001 and 2003000 lie between the two and are refused all the same. The
    // last case is a whole QZP under the name a.txt, which shows that the extension decides and
    // not the content.
    const struct {
        std::string name;
        Bytes content;
        std::string message;
    } cases[] = {
        {"%s%n.QZP", cut, "%s%n.QZP は、ファイルが壊れているので\n読み込むことができません。"},
        {"a.QZP", Header("QZP", 2000079),
         "ＱＺＰ形式のバージョンが古いので\n読み込むことができません。\n\na.QZP"},
        {"a.QZP", Header("QZP", 2005001),
         "ＱＺＰ形式のバージョンが新しいので\n読み込むことができません。\n最新版へバージョンアップして下さい"
         "。\n\na.QZP"},
        {"a.QZP", Header("QZP", 2004001),
         "a.QZP ( Ver 2004.001 )\nこのバージョンは、開発中のバージョンのため\n対応していません。"},
        {"a.QZP", Header("QZP", 2003000), "a.QZP ( Ver 2003.000 )\nこのバージョンには、対応していません。"},
        {"a.txt", SampleQzp(), "a.txt は、読み込むことができない種類のファイルです。"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileMenuMessage("読み込み", folder.Put(c.name, c.content)), c.message);
        EXPECT_EQ(*CurrentPolyModel(), before);
    }

    // A cancelled dialog must leave no message: the list taken below holds just the one for
    // gone.QZP, which is loaded directly, without a dialog.
    boxes->Cancel();
    ChooseMenu({"ファイル", kOpenQzp});
    boxes->AnswerOk();
    EXPECT_FALSE(LoadPolyModelFile(0, folder / "gone.QZP"));
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre("gone.QZP を開くことができませんでした。"));
    EXPECT_EQ(*CurrentPolyModel(), before);
}

TEST_F(ModelFiles, AnOldFileSaysHowManyFacesLostCorners) {
    EXPECT_THAT(FileMenuMessage(kOpenQzp, folder.Put("old.QZP", SampleQzp(2001060))),
                StartsWith("ファイル名 : old.QZP\n５角形以上のポリゴンが 1 枚ありました。"));
    EXPECT_EQ(LiveFaceCount(*CurrentPolyModel()), 2);
}

TEST_F(ModelFiles, AFailedSaveIsReported) {
    // `c_str()` makes all the elements `const char*`. With a `std::string` among the literals, the
    // type of the braced list could not be deduced.
    for (const std::string item : {kSaveQzp.c_str(), "　保存　  ( LWO -> LightWave 5.6 )",
                                   "　保存　  ( MX -> HSP 2.55 )", "　保存　  ( X -> DirectX 9 )"}) {
        Open(SquareModel({}, 4));
        // Linux lets no one create a file in /proc, not even root, so the save fails whoever runs
        // the test. The pattern has to match the whole message, so the folder must not appear in
        // it.
        EXPECT_THAT(FileMenuMessage(item, "/proc/a"),
                    testing::MatchesRegex("a\\.[A-Z]+ を保存することができませんでした。"));
    }
}

// Three quads side by side, each in a group of its own with a texture: MX can name only the BMP file.
TEST_F(ModelFiles, AnMxExportKeepsTheFacesOfTexturesThatMxCannotName) {
    // The third is a BMP as well, but it has 16 characters before its extension, and the export
    // has to list it with the PNG.
    const std::string textures[] = {"skin.png", "wood.bmp", "sixteen letters..bmp"};
    const std::vector<Vec2> uvs{{0.25f, 0.75f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}};
    PolyModel model;
    for (int group = 0; group < 3; ++group) {
        PutImage(textures[group], {0, 200, 0}, {16, 4});
        const float left = 5.0f * static_cast<float>(group);
        AddFace(model, {{left, 0, 0}, {left, 4, 0}, {left + 4, 4, 0}, {left + 4, 0, 0}}, group);
        // A new model has its first group already, so groups are added from the second on.
        if (group > 0)
            model.groups.push_back(NewPolyGroup(group));
        // Texture entry 0 is there from the start, so the entry pushed below for group 0 is number
        // 1.
        model.groups[group].texture = group + 1;
        model.textures.push_back({.used = true, .name = textures[group]});
        std::ranges::copy(uvs, model.uvs.end() - 4);
    }
    Open(model);

    const std::string message = FileMenuMessage("　保存　  ( MX -> HSP 2.55 )", folder / "out.MX");
    EXPECT_THAT(message,
                testing::AllOf(StartsWith("out.MX\n"), HasSubstr("\nskin.png"),
                               HasSubstr("\nsixteen letters..bmp"), testing::Not(HasSubstr("wood"))));
    // Reading the file back replaces the model, so what follows is checked on what the MX file
    // holds and not on the source.
    FileMenu("読み込み ( MX -> HSP 2.55 )", folder / "out.MX");
    const PolyModel& back = *CurrentPolyModel();
    ASSERT_EQ(LiveFaceCount(back), 3);
    for (int face = 0; face < 3; ++face) {
        EXPECT_EQ(back.faces[face].group, face);
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_THAT(back.uvs[back.faces[face].corners[corner].uv], IsAt(uvs[corner].x, uvs[corner].y));
    }
    // The groups whose picture could not be named keep their faces and texture coordinates, with
    // an empty texture name.
    EXPECT_EQ(back.textures[back.groups[0].texture].name, "");
    EXPECT_EQ(back.textures[back.groups[1].texture].name, "wood.bmp");
    EXPECT_EQ(back.textures[back.groups[2].texture].name, "");
    EXPECT_EQ(back.textures[back.groups[1].texture].size, (Size{16, 4}));
}

TEST_F(ModelFiles, EveryForeignFormatComesInByEitherRoadAndShowsLit) {
    // Without the grid, no line of it can stand in for the face that is looked at.
    Options().grid = false;
    for (const Import& import : Imports()) {
        for (const std::string& item : {import.item, std::string("読み込み")}) {
            // The preview empties the model, so the pixel can't come from the import before.
            Click("プレビュー");
            FileMenu(item, folder.Put(import.file, import.content));
            EXPECT_GT(LookAt(kOnSample).r, 180) << import.file;
        }
    }
}

TEST_F(ModelFiles, AFailedImportIsReportedByEitherRoad) {
    Open(SquareModel({}, 4));
    const PolyModel before = *CurrentPolyModel();
    for (const Import& import : Imports()) {
        for (const std::string& item : {import.item, std::string("読み込み")})
            EXPECT_THAT(FileMenuMessage(item, folder.Put(import.file, "nonsense")),
                        StartsWith(import.file + " は、"));
    }
    EXPECT_EQ(*CurrentPolyModel(), before);
}

TEST_F(ModelFiles, WhatAnImportLeavesOutIsReported) {
    // One face more than the import keeps: 2001 go in, 2000 arrive, and the message has to say
    // that the result is incomplete.
    const Path large = folder.Put("large.mx", MxFile(std::vector<MxFace>(2001), {}));
    EXPECT_THAT(FileMenuMessage("読み込み", large),
                testing::AllOf(HasSubstr("large.mx"), HasSubstr("不完全")));
    EXPECT_EQ(LiveFaceCount(*CurrentPolyModel()), 2000);

    // 44 characters with the extension. The message has to give the name whole, even though the
    // import leaves it out.
    const std::string name = std::string(40, 'a') + ".bmp";
    const Path named = folder.Put("named.mqo", MqoFile("Material 1 {\n\"m\" tex(\"" + name + "\")\n}\n"));
    EXPECT_THAT(FileMenuMessage("読み込み", named), HasSubstr(name));
}

TEST_F(ModelFiles, AnExportComesBackAndIsNotOfferedUnderItsSourcesName) {
    PutImage("skin.bmp", {0, 200, 0}, {16, 4});
    const struct {
        std::string item;
        std::string file;
        std::string offered;
        bool keepsTexture;
    } exports[] = {{"　保存　  ( LWO -> LightWave 5.6 )", "out.LWO", "model.LWO", false},
                   {"　保存　  ( MX -> HSP 2.55 )", "out.MX", "model.MX", true},
                   {"　保存　  ( X -> DirectX 9 )", "out.X", "", true}};
    for (const auto& c : exports) {
        // The square reaches from 0 to 4 in height, so `kOnSample`, at height 3, lies on it.
        Open(WithTexture(SquareModel({0, 2, 0}, 4), "skin.bmp"));
        FileMenu(c.item, folder / c.file);
        // Opening the model raised a dialog too, so the one for the export is the last.
        EXPECT_EQ(boxes->Take().back().defaultName, c.offered);

        FileMenu("読み込み", folder / c.file);
        const Rgba seen = LookAt(kOnSample);
        EXPECT_NE(seen, kBackground) << c.file;
        EXPECT_GT(seen.g, 180) << c.file << " is not lit";
        // The picture is pure green. With it green outweighs red; LWO comes back without it, and
        // the face shows no more green than red.
        EXPECT_EQ(seen.g > seen.r, c.keepsTexture) << c.file;
        const PolyModel& model = *CurrentPolyModel();
        if (c.keepsTexture) {
            // The V axis must not be turned over on the way: (1, 0) would then come back as (1,
            // 1).
            EXPECT_THAT(model.uvs[model.faces[0].corners[2].uv], IsAt(1, 0)) << c.file;
        }
    }
}

TEST_F(ModelFiles, TheSkinOfAnotherFileCanBeTakenOver) {
    PolyModel model = SquareModel({}, 4);
    ASSERT_TRUE(CopySkinFromModelFile(model, folder.Put("rig.QZP", *WriteQzp(FullModel(4)))));
    // The bones come from the other file, while the model keeps its own single face.
    EXPECT_EQ(CountOf(model.bones), kMaxBones);
    EXPECT_EQ(model.faces.size(), 1u);
}

}  // namespace
}  // namespace qz
