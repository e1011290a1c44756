/*
 * Checks what pictures cost in memory and what happens when there is too much of them: one picture
 * is held once however many entries name it, one past the budget is refused by itself, and a load
 * that runs out of memory keeps the open model. NEW_POLY_MODEL closes a model and gives its
 * pictures back, which the measurements and the budget both rely on. The last test covers
 * temporary files that are removed at the start.
 */
#include "app/command_table.h"
#include "model/formats/qzo.h"
#include "render/image_slots.h"
#include "render/render_state.h"
#include "shell/file_access.h"
#include "shell/sample_documents.h"
#include "support/live_heap.h"
#include "support/temp_folder.h"

namespace qz {
namespace {

using enum Command;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> Repeated(const std::string& file, int times) {
    return std::vector<std::string>(times, file);
}

// Both sizes are made signed before they are subtracted, so an action that frees more than it
// takes gives a negative number: from 100 bytes to 60 is -40, where size_t would wrap around.
long HeapGrowthOf(const std::function<void()>& action) {
    const size_t before = LiveHeapBytes();
    action();
    return static_cast<long>(LiveHeapBytes()) - static_cast<long>(before);
}

TEST_F(DocumentFiles, EntriesPartsAndSlotsThatNameOnePictureShareIt) {
    PutImage("big.png", {200, 100, 50}, {1024, 1024});
    folder.Put("one.QZP", *WriteQzp(NamingPictures({"big.png"})));
    // Entry 0 names no file here, which leaves 31 of the 32 entries for the picture.
    folder.Put("all.QZP", *WriteQzp(NamingPictures(Repeated("big.png", kMaxTextures - 1))));
    // Returns the action instead of doing it, so that HeapGrowthOf can measure before and after.
    // The name is captured by value because the parameter is gone by the time the action runs.
    const auto opening = [&](const char* name) {
        return [this, name] {
            FileCommand(OPEN_QZP, folder / name);
            Rest();
        };
    };
    const auto closing = [&] {
        RunCommand(NEW_POLY_MODEL);
        Rest();
    };
    // Once, so that what the first picture brings besides itself is there before anything is measured.
    opening("one.QZP")();
    closing();

    const long one = HeapGrowthOf(opening("one.QZP"));
    // Were the first model still open, its picture would already be held and the second opening
    // would seem to cost almost nothing.
    closing();
    const long all = HeapGrowthOf(opening("all.QZP"));
    RecordProperty("bytesOfOneEntry", std::to_string(one));
    RecordProperty("bytesOf31Entries", std::to_string(all));
    EXPECT_GT(one, 4 << 20) << "the picture alone takes 4 MiB";
    // If one entry takes 4 MiB, 31 may take up to 5 MiB; a second copy of the picture would
    // already bring them to 8.
    EXPECT_LT(all, one + one / 4) << "31 entries took " << all << " bytes, where one took " << one;
    EXPECT_EQ(PictureBytesHeld(), uint64_t{4} << 20);

    const TextureSet& textures = PolyModelTextures(0);
    for (int entry = 1; entry < kMaxTextures; ++entry) {
        EXPECT_EQ(textures[entry].picture, textures[1].picture) << entry;
        EXPECT_EQ(CurrentPolyModel()->textures[entry].size, (Size{1024, 1024})) << entry;
    }
    ImageHandle slot;
    ASSERT_TRUE(LoadImageSlot(slot, folder / "big.png"));
    EXPECT_EQ(Rendering().imageSlots[slot.slot].image.picture, textures[1].picture);
    ReleaseImageSlot(slot);

    Object3D object;
    object.parts.resize(3);
    for (int part = 1; part < 3; ++part)
        object.parts[part] = {.fileName = "all.QZP", .loaded = true};
    // The model all.QZP is still open, so two parts with 31 entries each must add no picture to
    // the 4 MiB held.
    FileCommand(OPEN_QZO, folder.Put("a.QZO", *WriteQzo(object)));
    EXPECT_EQ(Object3DPartTextures(0, 2)[30].picture, textures[1].picture);
    EXPECT_EQ(PictureBytesHeld(), uint64_t{4} << 20);
}

TEST_F(DocumentFiles, APicturePastTheBudgetIsRefusedWithAMessageAndTheRestLoads) {
    constexpr Size kSide{64, 64};
    // Room for exactly two pictures: each takes 4 * 64 * 64 = 16384 bytes and the budget is 32768.
    // Entries 1 and 2 fill it, so c.png is refused from entry 3 on.
    Rendering().textures.budget = 2 * 4 * kSide.width * kSide.height;
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
        PutImage(name, {0, 0, 255}, kSide);
    std::vector<std::string> files{"a.png", "b.png"};
    files.insert(files.end(), 10, "c.png");
    files.push_back("d.png");

    boxes->Take();
    boxes->AnswerPath(folder.Put("heavy.QZP", *WriteQzp(NamingPictures(files))));
    boxes->AnswerOk();
    boxes->AnswerOk();
    RunCommand(OPEN_QZP);
    EXPECT_THAT(boxes->TakeMessages(),
                ElementsAre("c.png は、画像が大きすぎるので\n読み込むことができません。\n"
                            "ほかの画像を閉じてから、読み込んで下さい。",
                            testing::StartsWith("d.png は、画像が大きすぎる")))
        << "one message for each picture, however many entries name it";
    const PolyModel& model = *CurrentPolyModel();
    EXPECT_FALSE(model.faces.empty()) << "the model loads all the same";
    EXPECT_TRUE(PolyModelTextures(0)[2].picture);
    EXPECT_FALSE(PolyModelTextures(0)[3].picture);
    EXPECT_EQ(model.textures[3].size, Size{}) << "as after a failed load";

    RunCommand(NEW_POLY_MODEL);
    Open(NamingPictures({"c.png", "d.png"}), "light.QZP");
    EXPECT_THAT(boxes->TakeMessages(), IsEmpty()) << "the room that the first model took is free again";
    EXPECT_TRUE(PolyModelTextures(0)[2].picture);
}

TEST_F(DocumentFiles, RunningOutOfMemoryRefusesTheLoadWithAMessageAndKeepsWhatWasHeld) {
    Open(NamingPictures({}), "kept.QZP");
    const std::vector<std::string> messages = CollectMessages([&] {
        // The reader throws in place of a real shortage, and ReadDocument has to turn that into a
        // message and an empty result.
        const auto read = ReadDocument(folder / "kept.QZP", "QZP",
                                       [](ByteSpan) -> Result<QzpFile> { throw std::bad_alloc(); });
        EXPECT_FALSE(read);
    });
    EXPECT_THAT(messages, ElementsAre("kept.QZP は、メモリが足りないので\n読み込むことができません。"));
    EXPECT_EQ(CurrentPolyModel()->name, "kept.QZP");
    RunCommand(NEW_POLY_MODEL);
    EXPECT_TRUE(CurrentPolyModel());
}

TEST_F(DocumentFiles, TheStartRemovesWhatKilledCapturesAndSettingsLeft) {
    // The name is that of a process that has ended, so nothing can still be writing to the files.
    const std::string left = TemporaryNameOf(EndedProcessId());
    const Path recording = folder.Put(left, std::string(1000, 'r'));
    const Path settings = folder.Put("Data/System/" + left, "s");

    Restart();
    EXPECT_FALSE(exists(recording));
    EXPECT_FALSE(exists(settings));
}

}  // namespace
}  // namespace qz
