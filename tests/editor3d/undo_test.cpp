/*
 * Checks the undo history through the list of steps, the keys U and I, and the buttons. The tests
 * cover the limit on steps, an edit that recorded none, textures and selections that must follow
 * the restored model, and a separate history for each layer.
 */
#include "shell/undo.h"

#include "model/formats/qzp.h"
#include "resources/model_editors.h"
#include "support/pixels.h"
#include "support/sample_models.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using testing::ElementsAre;

class Undo : public Scenario {
protected:
    void SetUp() override {
        Scenario::SetUp();
        EnterEditor("３Ｄモデル", "モデリング");
    }

    std::vector<std::string> ListedSteps() {
        // The rest comes first, so that the list shows the latest steps before its rows are read.
        Rest();
        return Rows(UndoControl::STEPS);
    }

    static std::string ModelName() { return CurrentPolyModel()->name; }
};

TEST_F(Undo, KeepsTheLastTenStepsAndDropsThoseThatWereUndone) {
    // Eleven steps are one more than the history holds, so "1" falls out and "2" becomes the
    // oldest.
    for (int step = 1; step <= 11; ++step) {
        CurrentPolyModel()->name = std::to_string(step);
        PushUndoStep(ModelName());
    }
    EXPECT_THAT(ListedSteps(), ElementsAre("2", "3", "4", "5", "6", "7", "8", "9", "10", "11"));
    PressKey(Key::I);
    PressKey(Key::U);
    EXPECT_EQ(ModelName(), "10");
    // From the oldest step undo has nowhere to go and stays at "2", while redo moves on to "3".
    PickRow(UndoControl::STEPS, 0);
    Click("アンドゥ(U)");
    EXPECT_EQ(ModelName(), "2");
    Click("リドゥ( I )");
    EXPECT_EQ(ModelName(), "3");

    // Opening a model at "3" drops "4" to "11". Its long name is listed without the final QZP, and
    // the broken file adds no step.
    Open(SquareModel({}, 1), "とても長い名前を持つモデルです.QZP");
    FileCommandMessage(Command::OPEN_QZP, folder.Put("broken.QZP", "nonsense"));
    EXPECT_THAT(ListedSteps(), ElementsAre("2", "3", "とても長い名前を持つモデルです."));
    EXPECT_THAT(SelectedRows(UndoControl::STEPS), ElementsAre(2));
}

TEST_F(Undo, AnEditWithoutAStepIsTakenBackAloneAndCanBeRedone) {
    Open(SquareModel({}, 1));
    ChooseMenu({"ファイル", "新規作成"});
    PressKey(Key::U);
    EXPECT_EQ(ModelName(), "model.QZP");
    PressKey(Key::I);
    EXPECT_EQ(ModelName(), "新規.QZP");
}

TEST_F(Undo, BringsBackTheTexturesAndLeavesNoIndexBehind) {
    std::filesystem::create_directory(folder / "other");
    PutImage("skin.png", {255, 0, 0});
    PutImage("other/skin.png", {0, 0, 255});
    PolyModel model = WithTexture(SquareModel({0, 8, 0}, 4), "skin.png");
    Open(model);
    model.groups.resize(3);
    model.bones.resize(5);
    AddFace(model, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    Open(model, "other/model.QZP");
    // These indices are valid only in the second model, which has three groups, five bones and a
    // second face. After undo they must fall back to ones the first model has: group 0, bone 1 and
    // no faces.
    Context().currentGroup = 2;
    Context().selectedBone = 4;
    Selection().faces.set(1);

    PressKey(Key::U);
    const Rgba undone = LookAt({-1, 9, 0});
    EXPECT_TRUE(undone.r > 100 && undone.b == 0);
    EXPECT_EQ(Context().currentGroup, 0);
    EXPECT_EQ(Context().selectedBone, 1);
    EXPECT_TRUE(Selection().faces.none());
    PressKey(Key::I);
    const Rgba redone = LookAt({-1, 9, 0});
    EXPECT_TRUE(redone.b > 100 && redone.r == 0);
}

TEST_F(Undo, EachLayerHasItsOwnModelAndHistory) {
    Open(SquareModel({0, 8, 0}, 4));
    folder.Put("0.QZP", *WriteQzp(SquareModel({0, 8, 0}, 1)));
    Click("5", "レイヤー");
    EXPECT_EQ(LookAt({-1, 9, 0}), kBackground);
    PressKey(Key::F9);
    EXPECT_THAT(ListedSteps(), ElementsAre("記録開始", "KeyF9"));
    PressKey(Key::U);
    EXPECT_EQ(ModelName(), "新規.QZP");
    PressKey(Key::I);

    // Leaving layer 5 for this sub-mode shows the first layer's model and steps again.
    ChooseSubMode("ボーン");
    EXPECT_EQ(ModelName(), "model.QZP");
    EXPECT_THAT(ListedSteps(), ElementsAre("３Ｄモデル編集", "model.QZP 読み込み"));
    ChooseSubMode("モデリング");
    EXPECT_NE(LookAt({-1, 9, 0}), kBackground);
    Click("5", "レイヤー");
    EXPECT_EQ(LiveFaceCount(*CurrentPolyModel()), 1);

    // The object sub-mode costs the first layer only, and the others are still asked about.
    boxes->AnswerNo();
    ChooseSubMode("オブジェクト");
    EXPECT_TRUE(IsChecked("モデリング", "３Ｄモデル"));
    boxes->AnswerYes();
    ChooseSubMode("オブジェクト");
    PressKey(Key::U);
    EXPECT_EQ(LiveFaceCount(*CurrentPolyModel()), 0);
    boxes->AnswerNo();
    Click("プレビュー");

    boxes->AnswerYes();
    EnterEditor("３Ｄモデル", "モデリング");
    Click("5", "レイヤー");
    // Entering the editor anew has emptied layer 5, so redo finds no step to bring back.
    PressKey(Key::I);
    EXPECT_THAT(ListedSteps(), ElementsAre("記録開始"));
    EXPECT_EQ(LiveFaceCount(*CurrentPolyModel()), 0);
}

}  // namespace
}  // namespace qz
