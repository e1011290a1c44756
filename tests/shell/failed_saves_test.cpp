#include "app/command_table.h"
#include "base/files.h"
#include "resources/messages.h"
#include "resources/program_mode.h"
#include "shell/modes.h"
#include "shell/recording.h"
#include "shell/sample_documents.h"
#include "shell/settings.h"
#include "support/full_disk.h"
#include "support/unwritable_folder.h"

namespace qz {
namespace {

using enum Command;
using testing::ElementsAre;
using testing::IsEmpty;

// Every save writes more than this, so a disk that holds no more takes the first part of what is written and
// refuses the rest.
constexpr rlim_t kHalfWay = 8;

struct SaveKind {
    std::string name;
    Path file;  // Within the test's folder.
    // Brings the program to where the next step saves the file.
    std::function<void(const Path& file)> prepare;
    // Saves the file. When it `fails`, the message is answered.
    std::function<void(const Path& file, bool fails)> save;
    // Where the file's folder is another file's, whose save comes first, only the disk is filled.
    bool folderOfItsOwn = true;
    rlim_t halfWay = kHalfWay;
};

class FailedSaves : public DocumentFiles {
protected:
    void SetUp() override {
        DocumentFiles::SetUp();
        PutTheirFiles();
    }

    void SaveBy(Command command, const Path& file, bool fails) {
        boxes->AnswerPath(file);
        if (exists(file))
            boxes->AnswerYes();
        if (fails)
            boxes->AnswerOk();
        RunCommand(command);
    }

    void AnswerFailure(bool fails) {
        if (fails)
            boxes->AnswerOk();
    }

    Path InFolder(const Path& file) const { return file.lexically_relative(folder.Root()); }

    void OpenRenderDialog(const Path& file) {
        Click("プレビュー");
        if (!IsOpen("レンダリング"))
            ChooseMenu({"レンダリング"});
        Type("ファイル名", (InFolder(file).parent_path() / file.stem()).native());
    }

    void RecordAvi(const Path& file, bool fails) {
        boxes->AnswerCompression();
        AnswerFailure(fails);
        if (StartAviRecording(InFolder(file).native(), 60)) {
            Pass(2);
            StopAviRecording();
        }
    }

    void ChooseSource(const Path& source) {
        if (Mode().main != MODE_PROGRAM)
            Click("プログラム");
        if (Path(Settings().programFolder) / Settings().programSource == source)
            return;
        if (!exists(source))
            folder.Put(InFolder(source), "");
        FileMenu("ソース選択(*.txt)", source);
        Rest();
    }

    // Which saves the source and writes the program beside it.
    void Run(std::string_view source, bool fails) {
        AnswerFailure(fails);
        Type(ProgramEditorControl::SOURCE, source);
        PressKey(Key::F5, "編集");
        Pass(2);
    }

    std::vector<SaveKind> Kinds() {
        std::vector<SaveKind> kinds;
        const auto nothing = [](const Path&) {};
        for (const auto& [command, format] : {std::pair{SAVE_QZP, "QZP"},
                                              {SAVE_QZM, "QZM"},
                                              {EXPORT_LWO, "LWO"},
                                              {EXPORT_MX, "MX"},
                                              {EXPORT_X, "X"}}) {
            kinds.push_back(
                {format, Path(format) / ("a." + std::string(format)),
                 [this](const Path&) { Open(SquareModel({}, 4)); },
                 [this, command](const Path& file, bool fails) { SaveBy(command, file, fails); }});
        }
        for (const DocumentKind& kind : DocumentKinds()) {
            kinds.push_back({kind.format, kind.format / Path("a." + kind.format),
                             [this, kind](const Path&) {
                                 FileCommand(kind.open, folder.Put("sample." + kind.format, kind.sample));
                             },
                             [this, kind](const Path& file, bool fails) { SaveBy(kind.save, file, fails); }});
        }
        kinds.push_back({"BMP", "BMP/a.BMP", [this](const Path& file) { OpenRenderDialog(file); },
                         [this](const Path&, bool fails) {
                             AnswerFailure(fails);
                             Click("レンダリング", "レンダリング");
                         }});
        kinds.push_back(
            {"AVI", "AVI/a.avi", nothing, [this](const Path& file, bool fails) { RecordAvi(file, fails); }});
        kinds.push_back(
            {"settings", "Data/System/Quazibo_2005.dat", nothing, [this](const Path&, bool fails) {
                 boxes->AnswerYes();
                 AnswerFailure(fails);
                 Close();
             }});
        // A source that fits where its program doesn't.
        kinds.push_back({"program", "短い/Program.QZS",
                         [this](const Path& file) { ChooseSource(file.parent_path() / "a.TXT"); },
                         [this](const Path&, bool fails) { Run("ScreenDraw", fails); }, false, 40});
        // A failed save leaves the source unsaved, and the program would then ask before quitting or choosing
        // another.
        kinds.push_back({"source", "作品/a.TXT", [this](const Path& file) { ChooseSource(file); },
                         [this](const Path&, bool fails) { Run("Var v\r\nScreenDraw\r\n", fails); }});
        return kinds;
    }

    // Saves, on a disk with this much room if given, and takes the messages that it showed. A save that quits
    // leaves the program started anew.
    std::vector<std::string> Saved(const SaveKind& kind, bool fails, std::optional<rlim_t> room = {}) {
        kind.prepare(folder / kind.file);
        std::vector<std::string> messages;
        {
            std::optional<FullDisk> disk;
            if (room)
                disk.emplace(*room);
            kind.save(folder / kind.file, fails);
            messages = boxes->TakeMessages();
        }
        if (!program->IsRunning())
            Restart();
        // The file dialog's question whether to replace the old file is not the program's, nor is the one
        // whether to quit a failure.
        std::erase_if(messages, [](const std::string& message) {
            return message.ends_with("置き換えますか?") || message == kExitQuestion;
        });
        return messages;
    }
};

TEST_F(FailedSaves, AnUnwritableFolderOrAFullDiskLeaveTheOldFileWholeWithAMessage) {
    for (const SaveKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        const Path file = folder / kind.file;
        create_directories(file.parent_path());
        ASSERT_THAT(Saved(kind, false), IsEmpty());
        ASSERT_GT(file_size(file), kind.halfWay) << "the route writes the file";

        folder.Put(kind.file, "old");
        const std::string message = file.filename().native() + " を保存することができませんでした。";
        // Root on a file system without the immutable flag has no unwritable folders: the full disk is then
        // the only failure that can be made.
        if (const UnwritableFolder unwritable(file.parent_path());
            kind.folderOfItsOwn && unwritable.Holds()) {
            EXPECT_THAT(Saved(kind, true), ElementsAre(message)) << "in an unwritable folder";
            EXPECT_EQ(AsText(*ReadFile(file)), "old");
        }
        EXPECT_THAT(Saved(kind, true, kind.halfWay), ElementsAre(message)) << "on a full disk";
        EXPECT_EQ(AsText(*ReadFile(file)), "old");
    }
}

}  // namespace
}  // namespace qz
