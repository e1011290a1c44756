/*
 * Tests dialogs built from a template, mostly the one in kSample. The Dialogs fixture opens it
 * with handlers that count refreshes and write commands and canvas input into the lists of
 * Desktop. Tests then work from both ends: they set values through `dialog` and read the screen
 * with the driver's functions, or act through the driver and look at `dialog` and the recorded
 * commands. The dialog sits in an optional, because its own handlers may destroy it.
 */
#include "platform/ui/dialog.h"

#include <gtest/gtest-spi.h>

#include "platform/ui/common_dialogs.h"
#include "platform/ui/desktop.h"

namespace qz::ui {
namespace {

enum class Part { STATUS, NAME, DISPLAY, SOURCE, TOOL, GRID, AXIS, BONES, TREE, PARENT, COUNT, FRAME, APPLY };
using enum Part;

// The driver finds a control by its Part or by a text: its own, or that of the Label before it.
// "位置", for example, leads to the DISPLAY edit, so changing a label can break tests.
const DialogTemplate kSample{
    "SAMPLE",
    "見本",
    Column{
        Label{"ボーン No.??", STATUS},
        Grid{2,
             {Label{"名前"}, Edit{NAME, 12, 8}, Label{"位置"}, Disabled(Edit{DISPLAY}), Label{"親"},
              Combo{PARENT}}},
        Row{Group{"表示", {CheckBox{GRID, "グリッド"}, Radio{AXIS, "Ｘ軸"}}},
            Group{"ツール", {Row{Toggle{TOOL, "移動 & 回転"}, Disabled(Button{kNoId, "色選択"})}}}},
        Row{Canvas{{54, 60}, true}, List{BONES, Selection::EXTENDED}, Tree{TREE}},
        TextArea{SOURCE},
        Row{Label{"爆発数"}, Trackbar{COUNT}},
        ScrollBar{FRAME, 60},
        Row{Space{}, DefaultButton{APPLY, "決定"}},
    },
    {.resizable = true, .closeBox = true}};

class Dialogs : public Desktop {
protected:
    Dialogs() { Open(); }

    void Open() {
        // Takes the place of a dialog that is still there. The close handler destroys the dialog
        // from inside its own call, which the Dialog has to withstand.
        dialog.emplace(kSample,
                       DialogProcedure{.refresh = [this](Dialog&) { ++refreshes; },
                                       .anyCommand = [this](Dialog&, Id id) { Recorder().command(id); },
                                       .commands = {{APPLY, [this](Dialog&) { ++applied; }}},
                                       .close = [this](Dialog&) { dialog.reset(); },
                                       .canvas = Recorder().area});
        dialog->SetRows(BONES, {"腰", "胸", "頭"});
        dialog->SetRows(PARENT, {"無し", "腰"});
        // The number is the index of the parent row, which may come later in the list: row 1 hangs
        // under row 2.
        dialog->SetTreeRows(TREE, {{"腰"}, {"頭", 2}, {"胸", 0}});
        dialog->Show();
    }

    int refreshes = 0;
    int applied = 0;
    // Declared in the derived class, so it is destroyed before the application and the records in
    // Desktop.
    std::optional<Dialog> dialog;
};

TEST_F(Dialogs, SettingFromCodeShowsAndSendsNoCommand) {
    dialog->SetText(STATUS, "<b>No.1");
    dialog->SetText(DISPLAY, "1.500");
    dialog->SetText(SOURCE, "一\n二");
    dialog->SetChecked(TOOL, true);
    for (const Part rows : {BONES, TREE, PARENT})
        dialog->SelectRow(rows, 1);
    dialog->SetRange(COUNT, 10, 300);
    dialog->SetValue(FRAME, 42);
    Settle();

    EXPECT_EQ(Text(STATUS), "<b>No.1");
    EXPECT_EQ(Text("位置"), "1.500");
    EXPECT_EQ(Text(SOURCE), "一\n二");
    EXPECT_TRUE(IsChecked("移動 & 回転"));
    for (const Part rows : {BONES, TREE, PARENT})
        EXPECT_THAT(SelectedRows(rows), ElementsAre(1));
    // Nothing has set COUNT before, so raising the lower end of its range to 10 must take the
    // value along.
    EXPECT_EQ(dialog->Value(COUNT), 10);
    EXPECT_EQ(dialog->Value(FRAME), 42);
    EXPECT_THAT(commands, IsEmpty());
}

TEST_F(Dialogs, EachControlSendsOneCommandAndMarksFollowTheCodeAlone) {
    // A click only sends the command. The mark stays off until code calls SetChecked, which no
    // handler does here.
    for (const Part button : {TOOL, GRID, AXIS}) {
        Click(button);
        EXPECT_FALSE(dialog->IsChecked(button));
    }
    Type("名前", "abc");
    Type(SOURCE, "一\n二");
    PickRow(BONES, 0);
    AddRowToSelection(BONES, 2);
    PickRow(TREE, 1);
    PickRow("親", 1);
    Slide("爆発数", 7);
    Click("決定");

    // Typing into NAME and SOURCE sends nothing, while each change to the selection in BONES
    // counts by itself.
    EXPECT_THAT(commands, ElementsAre(TOOL, GRID, AXIS, BONES, BONES, TREE, PARENT, COUNT, APPLY));
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(dialog->Text(NAME), "abc");
    EXPECT_EQ(dialog->Text(SOURCE), "一\n二");
    EXPECT_EQ(dialog->CurrentRow(BONES), 2);
    EXPECT_TRUE(dialog->IsRowSelected(BONES, 0));
    // The added row extends the selection by itself and not by the range between.
    EXPECT_FALSE(dialog->IsRowSelected(BONES, 1));
    EXPECT_EQ(dialog->CurrentRow(TREE), 1);
    EXPECT_EQ(dialog->CurrentRow(PARENT), 1);
    EXPECT_EQ(dialog->Value(COUNT), 7);
}

TEST_F(Dialogs, AnEditTakesWholeCharactersUpToItsField) {
    Type(NAME, "ｱaソ表示");
    // In CP932 ｱ and a take one byte each and the others two: 1 + 1 + 2 + 2 = 6. With 示 it would
    // be 8, one more than fits, and half a character must not get in.
    EXPECT_EQ(Text(NAME), "ｱaソ表");
    PressKey(Key::HOME, *dialog);
    PressKey(Key::X, *dialog);
    PressKey(Key::Y, *dialog);
    // The x brings the text to 7 bytes, and the y no longer fits.
    EXPECT_EQ(Text(NAME), "xｱaソ表");
}

TEST_F(Dialogs, RefillingKeepsTheSelectionAndTheScrollPosition) {
    std::vector<std::string> rows(100, "行");
    dialog->SetRows(BONES, rows);
    dialog->SelectRow(BONES, 80);
    const int top = dialog->TopRow(BONES);
    // The list has scrolled just far enough to show row 80, so row 79 is in view and picking it
    // moves nothing.
    EXPECT_THAT(top, testing::AllOf(testing::Gt(70), testing::Le(80)));

    // Refills the list while its own command is still being handled.
    onCommand = [&] {
        rows.emplace_back("新");
        dialog->SetRows(BONES, rows);
    };
    PickRow(BONES, 79);
    EXPECT_EQ(Rows(BONES), rows);
    EXPECT_EQ(dialog->CurrentRow(BONES), 79);
    EXPECT_EQ(dialog->TopRow(BONES), top);

    dialog->SetRows(BONES, {"一"});
    // Row 79 is gone, so nothing is selected.
    EXPECT_EQ(dialog->CurrentRow(BONES), -1);

    // Two rows that are each other's parent, one that is its own and one whose parent does not
    // exist: no row may be lost, nor the filling run on without end.
    onCommand = [&] { dialog->SetTreeRows(TREE, {{"輪", 1}, {"輪", 0}, {"自分", 2}, {"迷子", 99}}); };
    PickRow(TREE, 2);
    EXPECT_THAT(Rows(TREE), ElementsAre("輪", "輪", "自分", "迷子"));
}

TEST_F(Dialogs, RefreshWhenShownAndThenOnceOnTheTickAfterARequest) {
    const auto pass = [](Duration time) {
        Sleep(time);
        ProcessEvents();
    };
    EXPECT_EQ(refreshes, 1);
    // Ends halfway between two ticks. The requests come at 2.5 ticks, nothing happens at 2.75, and
    // at 3 both are met by a single refresh.
    pass(kDialogTick * 5 / 2);
    dialog->RequestRefresh();
    dialog->RequestRefresh();
    pass(kDialogTick / 4);
    EXPECT_EQ(refreshes, 1);
    pass(kDialogTick / 4);
    EXPECT_EQ(refreshes, 2);
    pass(kDialogTick * 2);
    EXPECT_EQ(refreshes, 2);
}

TEST_F(Dialogs, EnterPressesTheDefaultButtonAndEscCloses) {
    Type(SOURCE, "a");
    // In the text area Enter belongs to the text, so the default button stays untouched; in the
    // one-line edit it presses it.
    PressKey(Key::ENTER, *dialog);
    EXPECT_EQ(applied, 0);
    Type(NAME, "a");
    PressKey(Key::ENTER, *dialog);
    EXPECT_EQ(applied, 1);
    PressKey(Key::ESCAPE, *dialog);
    EXPECT_FALSE(dialog);
    EXPECT_THAT(keys, IsEmpty());
}

TEST_F(Dialogs, MayBeDestroyedByTheirOwnHandlers) {
    // After the dialog is gone, the message box still handles events of its own, inside the call
    // that came from the dialog. Its answer must be queued first, since ShowMessageBox waits for
    // one.
    onCommand = [&] {
        dialog.reset();
        boxes.AnswerOk();
        ShowMessageBox("", "!");
    };
    const std::function<void()> actions[] = {[] { Click(APPLY); }, [] { PickRow(BONES, 1); },
                                             [] { PickRow(PARENT, 1); }, [] { Close("見本"); }};
    for (const auto& action : actions) {
        action();
        EXPECT_FALSE(IsOpen("見本"));
        Open();
    }
    // anyCommand comes before the handler in `commands`, which must not run once the dialog is
    // destroyed.
    EXPECT_EQ(applied, 0);
}

TEST_F(Dialogs, ACanvasShowsItsImageAndTakesInput) {
    Image image(dialog->CanvasSize(), {10, 20, 30});
    image.At(3, 4) = {255, 128, 0};
    dialog->SetCanvasImage(image);
    EXPECT_EQ(ScreenPixels(*dialog), image);

    // Puts the focus elsewhere first, so the Delete key reaches the canvas only if the click has
    // moved the focus there.
    Type(NAME, "a");
    ClickMouse(MouseButton::LEFT, {3, 4}, *dialog);
    PressKey(Key::DELETE, *dialog);
    EXPECT_EQ(mouse.back(), (MouseEvent{MouseAction::RELEASE, MouseButton::LEFT, {3, 4}}));
    EXPECT_THAT(keys, testing::Contains(KeyEvent{KeyAction::PRESS, Key::DELETE}));

    Resize({500, 600}, *dialog);
    // The list and the tree beside this canvas take up the extra width, so it grows in height
    // alone.
    EXPECT_EQ(dialog->CanvasSize().width, image.size.width);
    EXPECT_GT(dialog->CanvasSize().height, image.size.height);
}

TEST_F(Dialogs, GrowToHoldTheirControls) {
    DialogTemplate fixed = kSample;
    fixed.style = {};
    Dialog small(fixed, {});
    // Far too small for the controls. Frame must give the enlarged size even before the window is
    // shown.
    small.Place({40, 100, 10, 10});
    const Rect promised = small.Frame();
    small.Show();
    EXPECT_EQ(Frame(small), promised);
    EXPECT_GT(promised.height, 300);

    EXPECT_THAT(LayoutProblems(kSample), IsEmpty());
    // The id 1 is used twice, and the second edit is too wide; both problems must be reported
    // together.
    EXPECT_THAT(LayoutProblems({"BAD", "", Row{Edit{1}, Edit{1, 200}}}),
                testing::IsSupersetOf({testing::HasSubstr("too large"), testing::HasSubstr("has the id")}));
}

TEST_F(Dialogs, ACanvasTakesTheRoomThatAWiderWindowGives) {
    const DialogTemplate wide{"WIDE", "広い", Row{List{BONES}, Canvas{{100, 100}}}, {.resizable = true}};
    Dialog picture(wide, {});
    picture.Place({100, 100, 300, 200});
    picture.Show();
    Settle();
    const Size narrow = picture.CanvasSize();
    picture.Place({100, 100, 700, 300});
    Settle();
    // The window grows from 300 to 700 and from 200 to 300. The canvas must get the whole 400 and
    // 100, and the list beside it no width.
    EXPECT_EQ(picture.CanvasSize().width, narrow.width + 400);
    EXPECT_EQ(picture.CanvasSize().height, narrow.height + 100);
}

TEST_F(Dialogs, TheDriverFailsWhereAPersonCouldNotAct) {
    // These macros pass only if the statement fails with that text, so they prove that the driver
    // reports a step that cannot be done.
    EXPECT_NONFATAL_FAILURE(Click("色選択"), "disabled");
    EXPECT_NONFATAL_FAILURE(ChooseMenu({"ファイル", "印刷"}), "disabled");
    // No answer is queued, so the box must fail at once and not wait for one.
    EXPECT_NONFATAL_FAILURE(AskYesNo("", "?"), "no answer fits");
    dialog->Hide();
    EXPECT_NONFATAL_FAILURE(Click("決定"), "0 controls");
    EXPECT_THAT(commands, IsEmpty());
}

}  // namespace
}  // namespace qz::ui
