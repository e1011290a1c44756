/*
 * Drives the program through its windows and menus to check when it asks before unsaved work is
 * lost. Two tables list the kinds of document, each with a way to change it, and the tests take
 * every row through the same steps: unchanged, changed and refused, saved, opened. An answer must
 * be set before the action that brings up its box, and taking the recorded boxes empties the
 * record, so each check sees only what came since the last one. The steps build on each other, so
 * their order matters.
 */
#include "app/command_table.h"
#include "resources/messages.h"
#include "shell/modes.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kModeSelector = "編集モード";

class UnsavedWork : public Scenario {
protected:
    // Without a sub-mode, the mode stays in the one it starts in. The Rest lets the program settle
    // before a test touches the scene.
    void Enter(const char* mode, const char* subMode) {
        Click(mode, kModeSelector);
        if (subMode)
            ChooseSubMode(subMode);
        Rest();
    }
};

// The No comes first because the Yes ends the program, after which nothing more could be tried.
TEST_F(UnsavedWork, TheCloseBoxAsksBeforeItQuits) {
    boxes->AnswerNo();
    Close();
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kExitQuestion));
    EXPECT_TRUE(program->IsRunning());

    boxes->AnswerYes();
    Close();
    EXPECT_FALSE(program->IsRunning());
}

// A document that the mode change would discard, and a change that a person could make to it.
struct Discarded {
    // Shown in a failure's trace, to tell which row failed.
    const char* name;
    const char* mode;
    const char* subMode;  // Or none.
    std::function<void()> change;
    Command open;
    Command save;
    const char* file;
    // Has to differ from `mode`, as the click on it must really leave the document.
    const char* leaveFor;
};

// Three of the rows write straight into the scene, with no command or dialog involved, so the
// program can learn of the change only from the document's own data.
const Discarded kDocuments[] = {
    {"movie", "ムービー", nullptr,
     [] {
         ChooseMenu({"アイテム", "メッセージ 追加"});
     },
     Command::OPEN_QZV, Command::SAVE_QZV, "a.QZV", "プログラム"},
    {"collision map", "コリジョン", nullptr, [] { CurrentScene().collisionMap.maximum.x = 40.0f; },
     Command::OPEN_QZC, Command::SAVE_QZC, "a.QZC", "プレビュー"},
    {"2D bone model", "２Ｄモデル", "ボーン", [] { CurrentScene().boneModels2D[0]->bones[0].name = "腕"; },
     Command::OPEN_QZB, Command::SAVE_QZB, "a.QZB", "ムービー"},
    {"2D object", "２Ｄモデル", nullptr, [] { CurrentScene().objects2D[0]->motions[0].length = 30; },
     Command::OPEN_QZA, Command::SAVE_QZA, "a.QZA", "プレビュー"},
};

TEST_F(UnsavedWork, AModeChangeAsksBeforeItDiscardsAChangedDocumentAndOnlyThen) {
    for (const Discarded& document : kDocuments) {
        SCOPED_TRACE(document.name);
        Enter(document.mode, document.subMode);
        // Read from the program, as the table knows the mode only by its caption. It is compared
        // after the No, which must leave the mode as it was.
        const MainMode mode = Mode().main;
        Click(document.leaveFor, kModeSelector);
        EXPECT_THAT(boxes->TakeMessages(), IsEmpty()) << "made new";

        // The click above has left the mode, so the document is entered afresh before it is
        // changed.
        Enter(document.mode, document.subMode);
        document.change();
        boxes->AnswerNo();
        Click(document.leaveFor, kModeSelector);
        EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kDiscardModelQuestion));
        EXPECT_EQ(Mode().main, mode);

        // After the No the document is still changed, so it is the save alone that lets the next
        // click pass without a question. It also writes the file that is opened below.
        FileCommand(document.save, folder / document.file);
        Click(document.leaveFor, kModeSelector);
        EXPECT_THAT(boxes->TakeMessages(), IsEmpty()) << "saved";

        Enter(document.mode, document.subMode);
        // The opened document differs from a new one, yet must count as unchanged: what matters is
        // the difference from its file.
        FileCommand(document.open, folder / document.file);
        Click(document.leaveFor, kModeSelector);
        EXPECT_THAT(boxes->TakeMessages(), IsEmpty()) << "opened";
    }
}

// The object sub-mode starts a new object whenever it is entered, by another sub-mode or by itself.
TEST_F(UnsavedWork, LeavingTheObjectSubModeAsksBeforeItDiscardsAChangedObjectAndOnlyThen) {
    // Looks the object up at each call, since the steps below replace it.
    const auto partCount = [] { return CurrentScene().objects2D[0]->parts.size(); };
    Enter("２Ｄモデル", nullptr);
    ChooseSubMode("ボーン");
    ChooseSubMode("オブジェクト");
    EXPECT_THAT(boxes->TakeMessages(), IsEmpty()) << "unchanged";

    // A new object has two parts, as the end of the test shows, and each click adds one, which
    // makes the 4 expected below.
    Click("追加", "オブジェクト一覧");
    Click("追加", "オブジェクト一覧");
    // The second choice is the sub-mode that is already current, which would start a new object
    // too. The count of 4 after each No shows that neither choice touched the parts.
    for (const char* subMode : {"モデリング", "オブジェクト"}) {
        boxes->AnswerNo();
        ChooseSubMode(subMode);
        EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kDiscardModelQuestion)) << subMode;
        EXPECT_EQ(Mode().sub, SUBMODE_2D_OBJECT);
        EXPECT_EQ(partCount(), 4);
    }

    FileCommand(Command::SAVE_QZA, folder / "a.QZA");
    ChooseSubMode("モデリング");
    // Entering the sub-mode again starts a new object, so the saved one has to be opened below to
    // get its four parts back.
    ChooseSubMode("オブジェクト");
    EXPECT_THAT(boxes->TakeMessages(), IsEmpty()) << "saved";
    FileCommand(Command::OPEN_QZA, folder / "a.QZA");
    // A fifth part makes the opened object differ from its file, so that leaving asks again.
    Click("追加", "オブジェクト一覧");
    boxes->AnswerYes();
    ChooseSubMode("モデリング");
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kDiscardModelQuestion));
    EXPECT_EQ(Mode().sub, SUBMODE_2D_MODELING);
    // The Yes has already given the object up, so leaving the whole mode has nothing left to ask
    // about.
    Click("プレビュー", kModeSelector);
    EXPECT_THAT(boxes->TakeMessages(), IsEmpty()) << "given up already";
    Enter("２Ｄモデル", nullptr);
    // Two parts and not five: the sub-mode came back with a new object, not with the one given up.
    EXPECT_EQ(partCount(), 2);
}

// A document that 新規作成 or 読み込み would replace, and a change that a person could make to it.
struct Replaced {
    const char* name;
    const char* mode;
    const char* subMode;   // Or none.
    const char* newItem;   // Or none, where 新規作成 makes something else.
    const char* openItem;  // In the File menu.
    Command save;
    const char* file;
    // Runs up to three times for a row, each time on a document that doesn't have the change yet.
    std::function<void()> change;
    // Must be false for a new document and for one opened from the unchanged file, and true after
    // `change`. For the 2D object this means more than the two parts that a new one has.
    std::function<bool()> isChanged;
};

const Replaced kReplaced[] = {
    {"3D model", "３Ｄモデル", "モデリング", "新規作成", "読み込み ( QZP )", Command::SAVE_QZP, "a.QZP",
     [] { Click("立方体"); }, [] { return !CurrentScene().polyModels[0]->faces.empty(); }},
    {"3D model in motion", "３Ｄモデル", "モーション", "新規作成", "読み込み ( QZP )", Command::SAVE_QZP,
     "b.QZP", [] { CurrentScene().polyModels[0]->motions[0].length = 30; },
     [] { return CurrentScene().polyModels[0]->motions[0].length == 30; }},
    {"3D object", "３Ｄモデル", "オブジェクト", nullptr, "読み込み ( QZO )", Command::SAVE_QZO, "a.QZO",
     [] { CurrentScene().objects3D[0]->motions[0].length = 30; },
     [] { return CurrentScene().objects3D[0]->motions[0].length == 30; }},
    {"2D bone model", "２Ｄモデル", "ボーン", "新規作成", "読み込み ( QZB )", Command::SAVE_QZB, "a.QZB",
     [] { CurrentScene().boneModels2D[0]->bones[0].name = "腕"; },
     [] { return CurrentScene().boneModels2D[0]->bones[0].name == "腕"; }},
    {"2D object", "２Ｄモデル", nullptr, "新規作成", "読み込み ( QZA )", Command::SAVE_QZA, "a.QZA",
     [] { Click("追加", "オブジェクト一覧"); }, [] { return CurrentScene().objects2D[0]->parts.size() > 2; }},
    {"collision map", "コリジョン", nullptr, "新規作成", "読み込み ( QZC )", Command::SAVE_QZC, "a.QZC",
     [] { CurrentScene().collisionMap.maximum.x = 40.0f; },
     [] { return CurrentScene().collisionMap.maximum.x == 40.0f; }},
    {"movie", "ムービー", nullptr, "新規作成", "読み込み ( QZV ) ムービーファイル", Command::SAVE_QZV,
     "a.QZV",
     [] {
         ChooseMenu({"アイテム", "メッセージ 追加"});
     },
     [] {
         return std::ranges::any_of(CurrentScene().movie.items,
                                    [](const MovieItem& item) { return item.kind == MOVIE_ITEM_MESSAGE; });
     }},
};

TEST_F(UnsavedWork, NewAndOpenAskBeforeTheyDiscardAChangedDocumentAndOnlyThen) {
    // Used on all recorded boxes and not just on the messages, so a file dialog that followed the
    // question would fail the match.
    const auto onlyTheQuestion = [](std::string_view question) {
        return ElementsAre(Field(&BoxRecord::text, std::string(question)));
    };
    for (const Replaced& document : kReplaced) {
        SCOPED_TRACE(document.name);
        Enter(document.mode, document.subMode);
        const Path file = folder / document.file;
        // Saved before any change, so that opening this file later gives the document back without
        // it.
        FileCommand(document.save, file);
        // Opening comes first and making new second, where the row has that. The lambdas hold
        // references to this round's document and file, and so must not outlive it.
        std::vector<std::function<void()>> replacements{[&] { FileMenu(document.openItem, file); }};
        if (document.newItem)
            replacements.push_back([&] { ChooseMenu({"ファイル", document.newItem}); });
        for (const auto& replace : replacements) {
            replace();
            EXPECT_THAT(boxes->TakeMessages(), IsEmpty()) << "unchanged";
        }

        // No leaves everything as it was, without a file dialog.
        document.change();
        // Without this, a change that did nothing would let the later checks of the document pass
        // for the wrong reason.
        ASSERT_TRUE(document.isChanged());
        boxes->AnswerNo();
        // Only the menu item is chosen, with no file given, because the No has to stop the command
        // before it asks for one.
        ChooseMenu({"ファイル", document.openItem});
        EXPECT_THAT(boxes->Take(), onlyTheQuestion(kOpenWithoutSavingQuestion));
        if (document.newItem) {
            boxes->AnswerNo();
            ChooseMenu({"ファイル", document.newItem});
            EXPECT_THAT(boxes->Take(), onlyTheQuestion(kNewWithoutSavingQuestion));
        }
        // One check covers both refusals: had either replaced the document, the change would be
        // gone.
        EXPECT_TRUE(document.isChanged());

        boxes->AnswerYes();
        FileMenu(document.openItem, file);
        EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kOpenWithoutSavingQuestion));
        EXPECT_FALSE(document.isChanged());
        if (document.newItem) {
            // The opening above took the change away, so it is made again for the second question.
            document.change();
            boxes->AnswerYes();
            ChooseMenu({"ファイル", document.newItem});
            EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kNewWithoutSavingQuestion));
            EXPECT_FALSE(document.isChanged());
        }
        // Once saved, a changed document gives way without a word.
        document.change();
        // Goes to a file of another name, such as "changed a.QZP", so that `file` still holds the
        // unchanged document for the replacement below.
        FileCommand(document.save, folder / (std::string("changed ") + document.file));
        // The last entry makes a new document, or opens `file` for the 3D object, which has no
        // such item. Either way the change must be gone.
        replacements.back()();
        EXPECT_THAT(boxes->TakeMessages(), IsEmpty()) << "saved";
        EXPECT_FALSE(document.isChanged());
    }
}

// The title and the next save's offer name the file that the document was saved as.
TEST_F(UnsavedWork, ASaveNamesTheDocumentAfterItsFile) {
    for (const Replaced& document : kReplaced) {
        SCOPED_TRACE(document.name);
        Enter(document.mode, document.subMode);
        // For the first row this is "saved a.QZP", a name that none of the table's own files has.
        const std::string name = std::string("saved ") + document.file;
        FileCommand(document.save, folder / name);
        // Drops what the save recorded, so that the last check sees the second save's box alone.
        boxes->Take();
        Rest();
        EXPECT_THAT(Title(), HasSubstr(name));

        // The second save is cancelled, as only the name that its dialog offers matters here.
        boxes->Cancel();
        RunCommand(document.save);
        EXPECT_THAT(boxes->Take(), ElementsAre(Field(&BoxRecord::defaultName, name)));
    }
}

}  // namespace
}  // namespace qz
