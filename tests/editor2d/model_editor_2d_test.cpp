/*
 * Walks the 2D editor between sub-modes and checks when the bone model stays in use, when a
 * question guards it and when it is emptied.
 */
#include "shell/modes.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using Editor2D = Scenario;

TEST_F(Editor2D, TheBoneModelShowsOnlyInItsSubModesAndLastsUntilANewOneIsAskedFor) {
    EnterEditor("２Ｄモデル", "ボーン");
    // Even a face that is not live brings up the question; answering no keeps the bone sub-mode.
    CurrentBoneModel2D()->faces.push_back({.live = false});
    boxes->AnswerNo();
    ChooseSubMode("オブジェクト");
    EXPECT_EQ(Mode().sub, SUBMODE_2D_BONE);
    boxes->AnswerYes();
    ChooseSubMode("オブジェクト");
    EXPECT_FALSE(CurrentBoneModel2D()->inUse);

    ChooseSubMode("モデリング");
    PressKey(Key::U);
    EXPECT_EQ(CurrentBoneModel2D()->faces.size(), 1u);
    boxes->AnswerYes();
    ChooseMenu({"ファイル", "新規作成"});
    EXPECT_TRUE(CurrentBoneModel2D()->inUse && CurrentBoneModel2D()->faces.empty());

    Click("プレビュー");
    EXPECT_FALSE(CurrentBoneModel2D()->inUse);
    EXPECT_EQ(VisibleWindows().size(), 2u);
}

}  // namespace
}  // namespace qz
