/*
 * Checks how pictures that can't be loaded are reported when documents of several kinds name them:
 * for want of memory, over the budget, with sides too large, or damaged. A test writes pictures
 * and a document that names them, lays down the answers to the coming dialogs, opens the document,
 * and reads the messages that `boxes` collected. The rule throughout is one message for a picture
 * in a load, however often it is named. The document itself still opens, and a later load starts
 * afresh.
 */
#include "app/command_table.h"
#include "base/byte_writer.h"
#include "model/formats/qza.h"
#include "model/formats/qzb.h"
#include "model/formats/qzo.h"
#include "model/formats/qzv.h"
#include "platform/media/image_files.h"
#include "platform/media/sample_images.h"
#include "render/image_slots.h"
#include "render/render_state.h"
#include "shell/modes.h"
#include "shell/sample_documents.h"
#include "shell/view_drawing.h"
#include "support/heap/failing_allocations.h"

namespace qz {
namespace {

using enum Command;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The caption of the window whose button adds a texture.
constexpr const char* kTextures = "テクスチャ";
const std::string kNoMemoryForBig = "big.png は、メモリが足りないので\n読み込むことができません。";

// A picture that the program holds already, so that what names it next allocates nothing for it but the
// preview.
class PictureRefusals : public DocumentFiles {
protected:
    static constexpr Size kSide{2048, 2048};
    // Four bytes a pixel make 2048 x 2048 x 4 = 16777216 bytes. The product starts from a `size_t`
    // so that it is not worked out in `int`.
    static constexpr size_t kPictureBytes = size_t{4} * kSide.width * kSide.height;

    void SetUp() override {
        // The base class comes first, as the picture needs its folder and the slot needs the
        // running program.
        DocumentFiles::SetUp();
        big = PutImage("big.png", {200, 100, 50}, kSide);
        ASSERT_TRUE(LoadImageSlot(held, big));
    }

    void TearDown() override {
        // The slot is given back before the base class takes down the scenario, in the reverse
        // order of `SetUp`.
        ReleaseImageSlot(held);
        DocumentFiles::TearDown();
    }

    // Gives the shared pointer itself, so a test can compare it and tell the held picture from an
    // equal one loaded anew.
    std::shared_ptr<const DevicePicture> Held() const {
        return Rendering().imageSlots[held.slot].image.picture;
    }

    Path big;
    ImageHandle held;
};

TEST_F(PictureRefusals, APreviewThatThereIsNoMemoryForRefusesItsPictureOnceAndTheProgramGoesOn) {
    // Three entries name the one picture, so reporting by entry would give three messages in place
    // of one.
    BoneModel2D flat;
    for (int entry = 0; entry < 3; ++entry)
        flat.textures.push_back({.used = true, .name = "big.png"});
    // `load` is kept as a function because each case runs it twice, once without memory and once
    // with it.
    const struct {
        const char* editor;
        const char* subMode;
        Path file;
        std::function<void()> load;
        TextureSet& (*textures)(int slot);
    } kCases[] = {
        {"２Ｄモデル", "モデリング", folder.Put("m.QZB", *WriteQzb(flat)),
         [] {
             ChooseMenu({"ファイル", "読み込み ( QZB )"});
         },
         BoneModel2DTextures},
        {"３Ｄモデル", "モデリング",
         folder.Put("m.QZP", *WriteQzp(NamingPictures({"big.png", "big.png", "big.png"}))),
         [] {
             ChooseMenu({"ファイル", "読み込み ( QZP )"});
         },
         PolyModelTextures},
        {"３Ｄモデル", "テクスチャ", big, [] { Click("追加", kTextures); }, PolyModelTextures},
    };
    std::string_view editorBefore;
    for (const auto& [editor, subMode, file, load, textures] : kCases) {
        SCOPED_TRACE(file.filename());
        // `exchange` gives the editor of the case before and stores this one. The first two cases
        // differ from what came before and enter their editor; the third stays in the 3D model
        // editor and changes the sub mode alone.
        if (std::exchange(editorBefore, editor) == editor)
            ChooseSubMode(subMode);
        else
            EnterEditor(editor, subMode);
        // A texture that is added comes after those that the model has; a file's are from the first on.
        const Mesh* mesh = Mode().main == MODE_2D_MODEL ? static_cast<const Mesh*>(CurrentBoneModel2D())
                                                        : static_cast<const Mesh*>(CurrentPolyModel());
        // Counted before the load, so for an added texture this is the index that it is going to
        // get.
        const int entry = file == big ? CountOf(mesh->textures) : 1;
        // Clears what entering the editor may have recorded, so that the messages below belong to
        // this load.
        boxes->Take();
        // The path answers the file dialog, and the OK answers the message that follows it.
        boxes->AnswerPath(file);
        boxes->AnswerOk();
        {
            // The failures last for this block alone. That some did occur is checked too, as
            // otherwise the refusal could have another cause.
            const FailingAllocations noRoom(kPictureBytes);
            load();
            EXPECT_GT(noRoom.Failed(), 0);
        }
        Rest();
        EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kNoMemoryForBig));
        EXPECT_EQ(textures(0)[entry].picture, nullptr) << "no texture is shown that can't be edited";
        EXPECT_EQ(TexturePreviewPixels(entry), Image());
        EXPECT_TRUE(Held()) << "what was held stays";

        // There is room again, and it goes on as if nothing had happened.
        boxes->AnswerPath(file);
        load();
        Rest();
        EXPECT_THAT(boxes->TakeMessages(), IsEmpty());
        // The refused texture keeps its entry without a picture, so a second adding lands one
        // further on. Opening a file again fills the same entries as before.
        const int loaded = file == big ? entry + 1 : entry;
        // The same pointer, not just equal pixels: the picture in the slot is shared.
        EXPECT_EQ(textures(0)[loaded].picture, Held());
        EXPECT_EQ(TexturePreviewPixels(loaded).size, kSide);
    }
}

// Over a lowered budget, by names, links, parts and items that all come to one file.
TEST_F(PictureRefusals, APictureIsReportedOncePerLoadHoweverItIsNamed) {
    // The large picture is not needed here. `TearDown` releases the same handle a second time.
    ReleaseImageSlot(held);
    PutImage("e4.png", {0, 0, 255}, {64, 64});
    create_symlink("e4.png", folder / "link.png");
    // Too little for even the 64 x 64 picture, so it is refused in whichever document names it.
    Rendering().textures.budget = 1;

    // Four entries and three spellings, one of them through a symbolic link, for a single file.
    folder.Put("e4.QZP", *WriteQzp(NamingPictures({"e4.png", "./e4.png", "link.png", "e4.png"})));
    Object3D object;
    // Part 0 stays as it is, and parts 1 to 3 load the model above. With its four entries that
    // makes twelve mentions of the picture and still one message.
    object.parts.resize(4);
    for (int part = 1; part < 4; ++part)
        object.parts[part] = {.fileName = "e4.QZP", .loaded = true};
    MovieDocument movie;
    for (int item = 0; item < 3; ++item)
        movie.items.push_back({.kind = MOVIE_ITEM_IMAGE, .fileName = "e4.png"});
    const struct {
        Command open;
        Path file;
    } kLoads[] = {
        {OPEN_QZP, folder / "e4.QZP"},
        {OPEN_QZO, folder.Put("e4.QZO", *WriteQzo(object))},
        {OPEN_QZV, folder.Put("e4.QZV", *WriteQzv(movie))},
    };
    for (const auto& [open, file] : kLoads) {
        SCOPED_TRACE(file.filename());
        // The second round shows that what has been reported is forgotten between loads.
        for (int load = 0; load < 2; ++load) {
            boxes->AnswerPath(file);
            boxes->AnswerOk();
            RunCommand(open);
            EXPECT_THAT(boxes->TakeMessages(), ElementsAre(StartsWith("e4.png は、画像が大きすぎる")))
                << "once in each load";
        }
    }
}

// Sides that no picture may have are refused from the header, before the pixels are read.
TEST_F(PictureRefusals, APictureLargerThanAnyThatIsTakenIsReportedAsTooLarge) {
    // One past the limit in width and a single pixel high, so the side alone is too large and not
    // the amount of data.
    folder.Put("wide.png", media::EncodePng(Image({media::kMaxImageSide + 1, 1})));
    ByteWriter tall;
    // These four words, 16 bytes, are the whole file. A reader that went for the pixels first
    // would run out of data and call the file damaged instead of too large.
    for (const int32_t word : {0, 0, 1, media::kMaxImageSide + 1})
        tall.I32(word);
    folder.Put("tall.qzi", *tall.Finish());

    boxes->AnswerPath(folder.Put("m.QZP", *WriteQzp(NamingPictures({"wide.png", "tall.qzi"}))));
    // There are two pictures at fault, so two messages wait for an OK.
    boxes->AnswerOk();
    boxes->AnswerOk();
    RunCommand(OPEN_QZP);
    EXPECT_THAT(boxes->TakeMessages(),
                ElementsAre("wide.png は、画像が大きすぎるので\n読み込むことができません。",
                            "tall.qzi は、画像が大きすぎるので\n読み込むことができません。"));
    EXPECT_FALSE(CurrentPolyModel()->faces.empty()) << "the model loads all the same";
}

using DamagedPictures = DocumentFiles;

// Each document names the picture twice, and opening it reports the picture once. A whole BMP, whose rows
// the program checks for itself, is taken without a word.
TEST_F(DamagedPictures, AreReportedOnceWhereverADocumentNamesThem) {
    Image noise({40, 40});
    for (size_t pixel = 0; pixel < noise.pixels.size(); ++pixel)
        noise.pixels[pixel] = {static_cast<uint8_t>(pixel * 37), static_cast<uint8_t>(pixel * 91), 200};
    const Bytes png = media::EncodePng(noise);
    const Bytes bareQzi = media::SampleQzi({4, 4});
    // In turn: half a PNG, a PNG with no pixels, a negative height, a header with nothing after
    // it, and a BMP that is in order. The last shows that the routes below do load a picture that
    // is whole.
    const struct {
        const char* name;
        Bytes content;
        bool damaged;
    } kPictures[] = {
        {"cut.png", Bytes(png.begin(), png.begin() + CountOf(png) / 2), true},
        {"empty.png", media::PngOfNoPixels(), true},
        {"negative.qzi", media::SampleQzi({4, -4}), true},
        {"bare.qzi", Bytes(bareQzi.begin(), bareQzi.begin() + media::kQziHeaderBytes), true},
        {"whole.bmp", media::EncodeBmp(noise), false},
    };

    const auto qzp = [](const std::string& name) { return *WriteQzp(NamingPictures({name, name})); };
    const auto qza = [](const std::string& name) {
        Object2D object;
        object.images = {{.name = name}, {.name = name}};
        return *WriteQza(object);
    };
    const auto qzv = [](const std::string& name) {
        MovieDocument movie;
        for (int item = 0; item < 2; ++item)
            movie.items.push_back({.kind = MOVIE_ITEM_IMAGE, .fileName = name});
        return *WriteQzv(movie);
    };
    const auto textureHeld = [] {
        // Entry 0 belongs to a new model, so the two that the document adds are 1 and 2. The
        // images of a 2D object count from 0.
        return PolyModelTextures(0)[1].picture && PolyModelTextures(0)[2].picture;
    };
    const auto imageHeld = [] { return Object2DTextures(0)[0].picture && Object2DTextures(0)[1].picture; };
    // The two items of the movie are looked for at handles 2 and 3.
    const auto itemHeld = [] { return ImageHandles()[2].loaded && ImageHandles()[3].loaded; };
    const struct {
        const char* editor;
        const char* subMode;
        std::string item;
        std::string format;
        std::function<Bytes(const std::string&)> document;
        std::function<bool()> held;
    } kRoutes[] = {
        {"３Ｄモデル", "モデリング", "読み込み ( QZP )", "QZP", qzp, textureHeld},
        {"２Ｄモデル", "オブジェクト", "読み込み ( QZA )", "QZA", qza, imageHeld},
        {"ムービー", nullptr, "読み込み ( QZV ) ムービーファイル", "QZV", qzv, itemHeld},
    };

    // Leaving the 3D model editor asks whether to go on without saving.
    boxes->Improvise([this](const BoxRecord& box) { box.question ? boxes->AnswerYes() : boxes->AnswerOk(); });
    for (const auto& [editor, subMode, item, format, document, held] : kRoutes) {
        // The movie editor has no sub mode in the table and is entered by its button alone.
        if (subMode)
            EnterEditor(editor, subMode);
        else
            Click(editor, "編集モード");
        for (const auto& [name, content, damaged] : kPictures) {
            SCOPED_TRACE(std::string(name) + " in a " + format);
            folder.Put(name, content);
            // The document is named after the picture: cut.png gives cut.QZP, cut.QZA and cut.QZV.
            const Path file = folder.Put(Path(name).stem().string() + "." + format, document(name));
            // Drops the question that leaving an editor raised, so that it is not taken for a
            // message of this load.
            boxes->Take();
            // Just the path is laid down here; the OK for a message comes from the improvised
            // answers.
            boxes->AnswerPath(file);
            ChooseMenu({"ファイル", item});
            Rest();
            if (damaged) {
                EXPECT_THAT(boxes->TakeMessages(),
                            ElementsAre(std::string(name) +
                                        " は、ファイルが壊れているので\n読み込むことができません。"));
            } else {
                EXPECT_THAT(boxes->TakeMessages(), IsEmpty());
            }
            EXPECT_EQ(held(), !damaged);
        }
    }
}

}  // namespace
}  // namespace qz
