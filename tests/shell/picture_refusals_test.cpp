#include "app/command_table.h"
#include "base/byte_writer.h"
#include "model/formats/qzo.h"
#include "model/formats/qzv.h"
#include "platform/media/image_files.h"
#include "render/render_state.h"
#include "shell/sample_documents.h"

namespace qz {
namespace {

using enum Command;
using testing::ElementsAre;
using testing::StartsWith;

using PictureRefusals = DocumentFiles;

// Over a lowered budget, by names, links, parts and items that all come to one file.
TEST_F(PictureRefusals, APictureIsReportedOncePerLoadHoweverItIsNamed) {
    PutImage("e4.png", {0, 0, 255}, {64, 64});
    create_symlink("e4.png", folder / "link.png");
    Rendering().textures.budget = 1;

    folder.Put("e4.QZP", *WriteQzp(NamingPictures({"e4.png", "./e4.png", "link.png", "e4.png"})));
    Object3D object;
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
    folder.Put("wide.png", media::EncodePng(Image({media::kMaxImageSide + 1, 1})));
    ByteWriter tall;
    for (const int32_t word : {0, 0, 1, media::kMaxImageSide + 1})
        tall.I32(word);
    folder.Put("tall.qzi", *tall.Finish());

    boxes->AnswerPath(folder.Put("m.QZP", *WriteQzp(NamingPictures({"wide.png", "tall.qzi"}))));
    boxes->AnswerOk();
    boxes->AnswerOk();
    RunCommand(OPEN_QZP);
    EXPECT_THAT(boxes->TakeMessages(),
                ElementsAre("wide.png は、画像が大きすぎるので\n読み込むことができません。",
                            "tall.qzi は、画像が大きすぎるので\n読み込むことができません。"));
    EXPECT_FALSE(CurrentPolyModel()->faces.empty()) << "the model loads all the same";
}

}  // namespace
}  // namespace qz
