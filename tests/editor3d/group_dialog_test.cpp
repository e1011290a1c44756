/*
 * Drives the group dialog of the 3D editor as a user would and checks what reaches the model, the
 * selection and the undo labels. The tests share a fixture that enters the modeling editor; most
 * then open a small model, act on the dialog by its title and read the model back. Steps put off
 * until the program is idle need a Rest before their result is read. Message boxes are answered
 * from a queue, so an answer must be set before the click that raises its box.
 */
#include "resources/groups.h"
#include "resources/messages.h"
#include "resources/model_editors.h"
#include "shell/undo.h"
#include "support/sample_models.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using enum GroupControl;
using testing::ElementsAre;

constexpr const char* kDialog = "グループ";

class GroupDialog : public Scenario {
protected:
    void SetUp() override {
        Scenario::SetUp();
        EnterEditor("３Ｄモデル", "モデリング");
    }

    // A square in group 0 and a triangle in group 1.
    void OpenTwoGroups() {
        // The square takes vertices 0 to 3 and face 0, the triangle vertices 4 to 6 and face 1;
        // the tests below rely on these indices. The group is added before the face that names it.
        PolyModel model = SquareModel({}, 2);
        model.groups.push_back(NewPolyGroup(1));
        AddFace(model, {{3, 0, 0}, {3, 1, 0}, {4, 0, 0}}, 1);
        Open(model);
        Rest();
    }

    // Looked up at each call, so that after another Open the tests read the model that is current
    // then.
    static PolyModel& Model() { return *CurrentPolyModel(); }

    // Rests first, so that a step still pending is recorded before the newest label is read.
    std::string LastStep() {
        Rest();
        return UndoLabels().back();
    }
};

TEST_F(GroupDialog, ListsTheGroupsAndChoosingOneSelectsItsFacesAndTexture) {
    PolyModel model = WithTexture(SquareModel({}, 2), "skin.png");
    model.groups.push_back(NewPolyGroup(1));
    model.groups[1].name = "髪";
    AddFace(model, {{3, 0, 0}, {3, 1, 0}, {4, 0, 0}}, 1);
    model.groups.push_back(NewPolyGroup(2));
    Open(model);
    Rest();
    // The number in brackets counts the group's faces and is left out for an empty group.
    EXPECT_THAT(Rows(LIST, kDialog),
                ElementsAre(" 0 : グループ 0 ( 1 )", " 1 : 髪 ( 1 )", " 2 : グループ 2"));
    EXPECT_THAT(Rows(TEXTURE, kDialog), ElementsAre(" 0 : テクスチャ無し", " 1 : skin.png"));
    EXPECT_EQ(Rows(SHADING, kDialog).size(), 6u);

    PickRow(LIST, 1, kDialog);
    EXPECT_EQ(Context().currentGroup, 1);
    // Texture row 0 stands for no texture, so group 1 gives 0 and group 0, which uses skin.png,
    // gives 1.
    EXPECT_EQ(Context().currentTexture, 0);
    EXPECT_FALSE(Selection().faces[0]);
    EXPECT_TRUE(Selection().faces[1]);
    EXPECT_FALSE(Selection().vertices[3]);
    EXPECT_TRUE(Selection().vertices[4] && Selection().vertices[5] && Selection().vertices[6]);
    Rest();
    EXPECT_EQ(Text(NAME, kDialog), "髪");

    PickRow(LIST, 0, kDialog);
    EXPECT_EQ(Context().currentTexture, 1);
    EXPECT_TRUE(Selection().faces[0]);
    EXPECT_FALSE(Selection().faces[1]);
}

TEST_F(GroupDialog, ApplyMovesTheSelectedFacesAndStoresOnlyWholeColours) {
    OpenTwoGroups();
    PickRow(LIST, 1, kDialog);
    // Choosing group 1 selected only its own face. Adding face 0 makes the apply move it too,
    // which leaves group 0 empty and group 1 with two faces.
    Selection().faces.set(0);
    Rest();
    Type(NAME, "肌", kDialog);
    Type(RED, "300", kDialog);
    Type(SPECULAR_GREEN, "7", kDialog);
    Click("決定", kDialog);
    EXPECT_EQ(Model().faces[0].group, 1);
    EXPECT_EQ(Model().groups[1].name, "肌");
    // Red 300 is held to 255, and the fields not typed into keep their values.
    EXPECT_EQ(Model().groups[1].color, (Color{255, 200, 200, 255}));
    EXPECT_EQ(Model().groups[1].specularColor, (Rgba{64, 7, 64}));
    EXPECT_EQ(LastStep(), kApplyGroupLabel);
    EXPECT_THAT(Rows(LIST, kDialog), ElementsAre(" 0 : グループ 0", " 1 : 肌 ( 2 )"));

    // Red 10 is valid by itself, but the empty alpha makes the colour incomplete, so none of it is
    // stored. The "x" does the same to the specular colour.
    Type(RED, "10", kDialog);
    Type(ALPHA, "", kDialog);
    Type(SPECULAR_RED, "x", kDialog);
    Click("決定", kDialog);
    EXPECT_EQ(Model().groups[1].color, (Color{255, 200, 200, 255}));
    EXPECT_EQ(Model().groups[1].specularColor, (Rgba{64, 7, 64}));
}

TEST_F(GroupDialog, TheColourChooserSetsTheColourAndKeepsTheAlpha) {
    OpenTwoGroups();
    boxes->AnswerColor({10, 20, 30});
    Click("カラー", kDialog);
    EXPECT_EQ(Model().groups[0].color, (Color{10, 20, 30, 255}));
    EXPECT_EQ(Text(GREEN, kDialog), "20");
    EXPECT_EQ(LastStep(), kGroupColorLabel);
    boxes->Cancel();
    Click("カラー", kDialog);
    EXPECT_EQ(Model().groups[0].color, (Color{10, 20, 30, 255}));
}

TEST_F(GroupDialog, TheCheckBoxesToggleTheFlagsAsStepsOfTheirOwn) {
    OpenTwoGroups();
    Click(MIRROR, kDialog);
    EXPECT_TRUE(Model().groups[0].mirror);
    EXPECT_TRUE(IsChecked(MIRROR, kDialog));
    EXPECT_EQ(LastStep(), kMirrorOnLabel);
    Click(MIRROR, kDialog);
    EXPECT_FALSE(Model().groups[0].mirror);
    EXPECT_EQ(LastStep(), kMirrorOffLabel);
    Click("スペキュラー", kDialog);
    EXPECT_TRUE(Model().groups[0].specular);
    EXPECT_EQ(LastStep(), kSpecularOnLabel);
    // The key takes back the specular step, and the check box has to follow the model.
    PressKey(Key::U);
    Rest();
    EXPECT_FALSE(IsChecked("スペキュラー", kDialog));
}

TEST_F(GroupDialog, MirrorSelectsTheNewHalfAndIsRefusedWhenItWouldNotFit) {
    OpenTwoGroups();
    Click("鏡面", kDialog);
    // All seven positions are doubled, but only the face of group 0 is copied. The copy of vertex
    // v is v + 7, and the new face starts with the copy of corner 3, as its corners run the other
    // way round.
    EXPECT_EQ(Model().positions.size(), 14u);
    ASSERT_EQ(Model().faces.size(), 3u);
    EXPECT_EQ(Model().faces[2].corners[0].vertex, 7 + 3);
    EXPECT_FALSE(Selection().faces[0]);
    EXPECT_TRUE(Selection().faces[2]);
    EXPECT_TRUE(Selection().vertices[7] && !Selection().vertices[6]);
    EXPECT_EQ(LastStep(), kMirrorGroupLabel);

    PolyModel full = FullModel(kMaxPolygons - 1);
    full.faces.push_back(full.faces[0]);
    boxes->AnswerYes();
    Open(full);
    // Empties the record of boxes, so that the check below sees only the message of the refused
    // mirror.
    boxes->Take();
    const PolyModelContent before = Model();
    boxes->AnswerOk();
    Click("鏡面", kDialog);
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kModelIsFull));
    // The cast compares the content part alone, which is what was saved in before.
    EXPECT_EQ(static_cast<const PolyModelContent&>(Model()), before);
}

TEST_F(GroupDialog, DeleteAndCopyAreRefusedAtTheLimits) {
    boxes->AnswerOk();
    Click("消去", kDialog);
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kCannotDeleteGroup));
    EXPECT_EQ(Model().groups.size(), 1u);

    OpenTwoGroups();
    PickRow(LIST, 1, kDialog);
    // The faces of the deleted group are not lost: they fall to group 0, which also becomes the
    // current one.
    Click("消去", kDialog);
    EXPECT_EQ(Model().groups.size(), 1u);
    EXPECT_EQ(Model().faces[1].group, 0);
    EXPECT_EQ(Context().currentGroup, 0);
    EXPECT_EQ(LastStep(), kDeleteGroupLabel);

    // One group is left, so kMaxGroups - 1 copies fill the list exactly, each becoming the current
    // group.
    for (int group = 1; group < kMaxGroups; ++group) {
        Click("コピー", kDialog);
        Rest();
    }
    EXPECT_EQ(Context().currentGroup, kMaxGroups - 1);
    EXPECT_EQ(Rows(LIST, kDialog).size(), size_t{kMaxGroups});
    const PolyModelContent before = Model();
    boxes->AnswerOk();
    Click("コピー", kDialog);
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kCannotCopyGroup));
    EXPECT_EQ(static_cast<const PolyModelContent&>(Model()), before);
}

TEST_F(GroupDialog, TheSwatchesShowColoursAndTexturesAndFollowTheList) {
    PutImage("skin.png", {255, 0, 0});
    PolyModel model = WithTexture(SquareModel({}, 2), "skin.png");
    for (int group = 1; group < 20; ++group) {
        model.groups.push_back(NewPolyGroup(group));
        // Green holds the group's number, so a swatch's colour tells which group its row shows.
        model.groups[group].color = {0.0f, float(group), 255.0f, 255.0f};
    }
    Open(model);
    // The middle of a cell, whatever the list's frame.
    const auto swatch = [this](int row, int column) {
        Rest();
        return ScreenPixels(kDialog).At(9 + ui::kListRowHeight * column, 10 + ui::kListRowHeight * row);
    };
    EXPECT_EQ(swatch(0, 1), (Rgba{255, 255, 255}));
    EXPECT_EQ(swatch(0, 2), (Rgba{255, 0, 0}));
    EXPECT_EQ(swatch(1, 1), (Rgba{0, 1, 255}));
    // A group without a texture shows a grey swatch.
    EXPECT_EQ(swatch(1, 2), (Rgba{128, 128, 128}));

    // The list's frame is as high below its rows as above them.
    const int shownRows = (ScreenPixels(kDialog).size.height - 2) / ui::kListRowHeight;
    ASSERT_GE(shownRows, kGroupListLeastRows);
    // Picking the last row scrolls it to the bottom, so the top row shows group 19 - (shownRows -
    // 1). With 8 rows shown that would be group 12.
    PickRow(LIST, 19, kDialog);
    EXPECT_EQ(swatch(shownRows - 1, 1), (Rgba{0, 19, 255}));
    EXPECT_EQ(swatch(0, 1), (Rgba{0, static_cast<uint8_t>(20 - shownRows), 255}));
}

// Where it covers no other window.
TEST_F(GroupDialog, OpensInTheSubModesThatShowGroupsWhereTheUserLeftIt) {
    Move({420, 320}, kDialog);
    Rest();
    // The bone sub-mode closes the dialog; the weight sub-mode opens it again at the place it was
    // moved to.
    ChooseSubMode("ボーン");
    EXPECT_FALSE(IsOpen(kDialog));
    ChooseSubMode("ウエイト");
    EXPECT_TRUE(IsOpen(kDialog));
    EXPECT_EQ(Frame(kDialog).x, 420);
    EXPECT_EQ(Frame(kDialog).y, 320);
}

TEST_F(GroupDialog, AJapaneseNamePastedFromTheClipboardIsSavedAndReadBack) {
    OpenTwoGroups();
    PickRow(LIST, 1, kDialog);
    Rest();
    // In Shift JIS the second byte of the last letter is 0x5C, the backslash, so handling the name
    // byte by byte could spoil it.
    Paste(NAME, "貼り付けた髪ソ", kDialog);
    Click("決定", kDialog);
    ASSERT_EQ(Model().groups[1].name, "貼り付けた髪ソ");

    FileCommand(Command::SAVE_QZP, folder / "pasted.QZP");
    FileCommand(Command::OPEN_QZP, folder / "pasted.QZP");
    EXPECT_EQ(Model().groups[1].name, "貼り付けた髪ソ");
    Rest();
    // Only the start is compared, as the face count follows the name.
    EXPECT_THAT(Rows(LIST, kDialog), testing::Contains(testing::StartsWith(" 1 : 貼り付けた髪ソ")));
}

}  // namespace
}  // namespace qz
