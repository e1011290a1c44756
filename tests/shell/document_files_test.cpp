/*
 * Opens and saves documents through the menu commands and checks what becomes current, what a
 * refused file leaves behind and how the messages read. PutTheirFiles lays out files that the
 * sample documents refer to, so it comes before a sample that needs them is opened. Results are
 * read from the current document or scene, or by saving again and comparing bytes.
 */
#include "shell/document_files.h"

#include "app/command_table.h"
#include "app/mode_switch.h"
#include "base/files.h"
#include "model/formats/qzp.h"
#include "render/sounds.h"
#include "render/textures.h"
#include "shell/sample_documents.h"
#include "shell/view_drawing.h"
#include "support/pixels.h"

namespace qz {
namespace {

using enum Command;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(DocumentFiles, EachKindOpensAndSavesAndOutlivesARefusedFile) {
    PutTheirFiles();
    for (const DocumentKind& kind : DocumentKinds()) {
        SCOPED_TRACE(kind.format);
        // The name is given without its extension, which the save command adds: "before" becomes
        // "before." and the kind's format.
        const auto saved = [&](const std::string& name) {
            FileCommand(kind.save, folder / name);
            return *ReadFile(folder / (name + "." + kind.format));
        };
        FileCommand(kind.open, folder.Put("good." + kind.format, kind.sample));
        const Bytes before = saved("before");
        EXPECT_EQ(before.size(), kind.sample.size());

        // With just the last byte missing, the fault shows after nearly the whole file has been
        // read. A reader that filled the open document as it went would be caught by the second
        // save.
        const Bytes cut(kind.sample.begin(), kind.sample.end() - 1);
        EXPECT_THAT(FileCommandMessage(kind.open, folder.Put("cut." + kind.format, cut)), HasSubstr("cut."));
        EXPECT_EQ(saved("after"), before);
    }
}

TEST_F(DocumentFiles, MessagesNameTheExpectedFormat) {
    // The content decides and not the extension: the same QZA bytes are refused under either name.
    EXPECT_EQ(FileCommandMessage(OPEN_QZB, folder.Put("a.QZB", SampleQza())),
              "a.QZB は、ＱＺＢ形式ではありません。");
    EXPECT_EQ(FileCommandMessage(OPEN_QZV, folder.Put("a.QZV", SampleQza())),
              "a.QZV\nこのファイルは、ＱＺＶ形式ではありません。");
    // The header alone is enough for this message, so the version is judged before the rest is
    // read. 2003000 is shown as 2003.000.
    EXPECT_EQ(FileCommandMessage(OPEN_QZV, folder.Put("a.QZV", Header("QZV", 2003000))),
              "ＱＺＶ形式のバージョンが古いので\n読み込むことができません。\n\na.QZV  Ver 2003.000");
}

TEST_F(DocumentFiles, FlatDocumentsBringTheirImagesAndOldObjectsGetCentredPivots) {
    Click("２Ｄモデル");
    PutTheirFiles();
    FileCommand(OPEN_QZB, folder.Put("a.QZB", SampleQzb()));
    EXPECT_TRUE(CurrentBoneModel2D()->inUse);
    EXPECT_EQ(TexturePreviewPixels(1).size, (Size{10, 6}));

    FileCommand(OPEN_QZA, folder.Put("new.QZA", SampleQza()));
    EXPECT_TRUE(CurrentObject2D()->shown);
    EXPECT_EQ(CurrentObject2D()->images[0].pivot, (Point{11, 12}));
    FileCommand(OPEN_QZA, folder.Put("old.QZA", SampleQza(2004000)));
    // The older version gets the middle of the picture, (5, 3) for one of 10 by 6, where the newer
    // one keeps the pivot of its file.
    EXPECT_EQ(CurrentObject2D()->images[0].pivot, (Point{5, 3}));
    EXPECT_EQ(CurrentObject2D()->images[1].pivot, (Point{16, 16})) << "a missing image";

    RunCommand(NEW_OBJECT_2D);
    EXPECT_TRUE(CurrentObject2D()->images.empty());
}

TEST_F(DocumentFiles, AnObjectLoadsWithoutAPartThatIsRefused) {
    PutTheirFiles();
    // Must follow PutTheirFiles, whose hand.QZP it replaces with one of an older version. The
    // refused part stays empty but keeps its file name.
    folder.Put("hand.QZP", SampleQzp(2002100));
    EXPECT_THAT(FileCommandMessage(OPEN_QZO, folder.Put("a.QZO", SampleQzo())),
                HasSubstr("ＱＺＰ形式のバージョンが古い"));
    const Object3D& object = *CurrentObject3D();
    EXPECT_EQ(object.parts[1].model.textures[1].size, (Size{10, 6}));
    EXPECT_TRUE(object.parts[3].model.faces.empty());
    EXPECT_EQ(object.parts[3].fileName, "hand.QZP");
}

TEST_F(DocumentFiles, AMapBringsItsOwnModelsAndNoOthers) {
    PutTheirFiles();
    const PolyModelSlots& models = CurrentScene().polyModels;
    FileCommand(SAVE_QZC, folder / "empty.QZC");
    FileCommand(LOAD_COLLISION_MESH, folder / "ground.QZP");
    FileCommand(LOAD_BACKGROUND_MODEL, folder / "hand.QZP");
    // With its extension the name has 32 characters and is refused. The mesh loaded before must
    // stay, as the name ground.QZP in the reopened map shows.
    const Path tooLong = folder.Put(std::string(28, 'a') + ".QZP", SampleQzp());
    EXPECT_THAT(FileCommandMessage(LOAD_COLLISION_MESH, tooLong), HasSubstr(tooLong.filename().native()));
    FileCommand(SAVE_QZC, folder / "full.QZC");

    // A map without models empties both slots; otherwise the checks after full.QZC could pass on
    // leftovers.
    FileCommand(OPEN_QZC, folder / "empty.QZC");
    EXPECT_FALSE(models[kGroundMeshSlot] || models[kFirstCollisionModelSlot]);
    FileCommand(OPEN_QZC, folder / "full.QZC");
    ASSERT_TRUE(models[kGroundMeshSlot] && models[kFirstCollisionModelSlot]);
    EXPECT_EQ(models[kGroundMeshSlot]->name, "ground.QZP");
    EXPECT_EQ(models[kFirstCollisionModelSlot]->name, "hand.QZP");
}

TEST_F(DocumentFiles, AMovieFindsItsMediaBesideItOrInTheDataFolder) {
    // The model lies beside the movie and differs in case from a.QZV's own base name, while the
    // image and the sound lie under Data.
    folder.Put("movies/A.qzp", SampleQzp());
    PutImage("Data/ソ表.bmp", {0, 0, 255});
    folder.Put("Data/sounds/a.wav", ToneFile(1000, 0.01));
    SwitchMode(MODE_MOVIE);
    FileCommand(OPEN_QZV, folder.Put("movies/a.QZV", SampleQzv()));
    Rest();

    const Scene& scene = CurrentScene();
    EXPECT_EQ(Title(), " Quazibo 2005   a.QZV ( Ver 2004.050 )");
    EXPECT_EQ(scene.moviePlayback.rangeEnd, 120);
    ASSERT_TRUE(scene.polyModels[2]);
    EXPECT_EQ(scene.polyModels[2]->shadow.mode, ShadowMode::PLANAR_DIRECTED);
    EXPECT_EQ(GetImageSlotSize(ImageHandles()[4]), (Size{8, 8}));
    EXPECT_TRUE(PlaySoundSlot(1));

    // Slot 2 holds a model, yet saving one is refused before a path is asked for.
    boxes->AnswerOk();
    RunCommand(SAVE_QZP);
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre("保存するデータがありません。"));
}

}  // namespace
}  // namespace qz
