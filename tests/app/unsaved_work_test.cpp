#include "resources/messages.h"
#include "shell/modes.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kModeSelector = "編集モード";

class UnsavedWork : public Scenario {
protected:
    void Enter(const char* mode, const char* subMode) {
        Click(mode, kModeSelector);
        if (subMode)
            ChooseSubMode(subMode);
        Rest();
    }
};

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
    const char* name;
    const char* mode;
    const char* subMode;  // Or none.
    std::function<void()> change;
    Command open;
    Command save;
    const char* file;
    const char* leaveFor;
};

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
        const MainMode mode = Mode().main;
        Click(document.leaveFor, kModeSelector);
        EXPECT_THAT(boxes->TakeMessages(), IsEmpty()) << "made new";

        Enter(document.mode, document.subMode);
        document.change();
        boxes->AnswerNo();
        Click(document.leaveFor, kModeSelector);
        EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kDiscardModelQuestion));
        EXPECT_EQ(Mode().main, mode);

        FileCommand(document.save, folder / document.file);
        Click(document.leaveFor, kModeSelector);
        EXPECT_THAT(boxes->TakeMessages(), IsEmpty()) << "saved";

        Enter(document.mode, document.subMode);
        FileCommand(document.open, folder / document.file);
        Click(document.leaveFor, kModeSelector);
        EXPECT_THAT(boxes->TakeMessages(), IsEmpty()) << "opened";
    }
}

// The object sub-mode starts a new object whenever it is entered, by another sub-mode or by itself.
TEST_F(UnsavedWork, LeavingTheObjectSubModeAsksBeforeItDiscardsAChangedObjectAndOnlyThen) {
    const auto partCount = [] { return CurrentScene().objects2D[0]->parts.size(); };
    Enter("２Ｄモデル", nullptr);
    ChooseSubMode("ボーン");
    ChooseSubMode("オブジェクト");
    EXPECT_THAT(boxes->TakeMessages(), IsEmpty()) << "unchanged";

    Click("追加", "オブジェクト一覧");
    Click("追加", "オブジェクト一覧");
    for (const char* subMode : {"モデリング", "オブジェクト"}) {
        boxes->AnswerNo();
        ChooseSubMode(subMode);
        EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kDiscardModelQuestion)) << subMode;
        EXPECT_EQ(Mode().sub, SUBMODE_2D_OBJECT);
        EXPECT_EQ(partCount(), 4);
    }

    FileCommand(Command::SAVE_QZA, folder / "a.QZA");
    ChooseSubMode("モデリング");
    ChooseSubMode("オブジェクト");
    EXPECT_THAT(boxes->TakeMessages(), IsEmpty()) << "saved";
    FileCommand(Command::OPEN_QZA, folder / "a.QZA");
    Click("追加", "オブジェクト一覧");
    boxes->AnswerYes();
    ChooseSubMode("モデリング");
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kDiscardModelQuestion));
    EXPECT_EQ(Mode().sub, SUBMODE_2D_MODELING);
    Click("プレビュー", kModeSelector);
    EXPECT_THAT(boxes->TakeMessages(), IsEmpty()) << "given up already";
    Enter("２Ｄモデル", nullptr);
    EXPECT_EQ(partCount(), 2);
}

}  // namespace
}  // namespace qz
