/*
 * Tests the message boxes and the choosers for files, folders and colours. A call to one of them
 * returns only once it is answered, so a test first queues its answers in `boxes`, in the order
 * they will be asked for, then makes the call and looks at the result. Afterwards the records in
 * `boxes` tell what was shown.
 */
#include "platform/ui/common_dialogs.h"

#include "platform/ui/desktop.h"
#include "support/temp_folder.h"

namespace qz::ui {
namespace {

using CommonDialogs = Desktop;

TEST_F(CommonDialogs, MessageBoxesAskAndHandTheFocusBack) {
    ViewWindow view("View", {}, {});
    view.Show();
    Activate(view);
    boxes.AnswerOk();
    boxes.AnswerYes();
    boxes.AnswerNo();
    // The text must appear as it is, read neither as markup nor as a format string.
    ShowMessageBox("題", "<b>%s", Severity::ERROR);
    EXPECT_TRUE(AskYesNo("題", "一"));
    EXPECT_FALSE(AskYesNo("題", "二"));
    EXPECT_THAT(boxes.TakeMessages(), ElementsAre("<b>%s", "一", "二"));
    Settle();
    EXPECT_TRUE(view.IsActive());
}

TEST_F(CommonDialogs, OpeningListsEitherCaseAndTakesOnlyAFileThatExists) {
    const TempFolder folder;
    for (const char* name : {"a.qzp", "ソ.QZP", "c.txt", "plain"})
        folder.Put(name, "");
    FileRequest request{
        "開く", {{"QZP Files (*.QZP)", "QZP"}, {"すべて", "*"}}, folder.Root(), "a.qzp", "QZP"};
    // The first name leads to a message that the OK closes, and the chooser asks again. The second
    // gets the extension added and finds ソ.QZP.
    boxes.AnswerPath("missing");
    boxes.AnswerOk();
    boxes.AnswerPath("ソ");
    EXPECT_EQ(ChooseFileToOpen(request), folder / "ソ.QZP");

    const BoxRecord shown = boxes.Take().at(0);
    EXPECT_EQ(shown.title, "開く");
    EXPECT_EQ(shown.folder, folder.Root());
    EXPECT_EQ(shown.defaultName, "a.qzp");
    EXPECT_THAT(shown.filters, ElementsAre("QZP Files (*.QZP)", "すべて"));
    // The filter names the extension in capitals, yet the file in small letters is listed too.
    EXPECT_THAT(shown.files, ElementsAre("a.qzp", "ソ.QZP"));

    boxes.Cancel();
    EXPECT_EQ(ChooseFileToOpen({"", {{"すべて", "*"}}, folder.Root(), "", "*"}), std::nullopt);
    // "*" lists all four files, even the one without an extension.
    EXPECT_EQ(boxes.Take().at(0).files.size(), 4u);
}

TEST_F(CommonDialogs, SavingAppendsTheExtensionBeforeItAsksToOverwrite) {
    const TempFolder folder;
    folder.Put("old.QZP", "");
    const FileRequest request{"保存", {{"QZP", "QZP"}}, folder.Root(), "", "QZP"};
    // "old" becomes old.QZP, which exists, so the question comes up; No leads back to the chooser,
    // and new.QZP needs no question.
    boxes.AnswerPath("old");
    boxes.AnswerNo();
    boxes.AnswerPath("new");
    EXPECT_EQ(ChooseFileToSave(request), folder / "new.QZP");
    EXPECT_THAT(boxes.TakeMessages(), ElementsAre(testing::HasSubstr("old.QZP は既に存在します")));

    // A name that already has the extension must not get a second one.
    boxes.AnswerPath(folder / "old.QZP");
    boxes.AnswerYes();
    EXPECT_EQ(ChooseFileToSave(request), folder / "old.QZP");
}

TEST_F(CommonDialogs, FoldersAndColoursAreChosen) {
    const TempFolder folder;
    const Path inner = folder.Put("中/file", "").parent_path();
    boxes.AnswerPath(inner);
    EXPECT_EQ(ChooseFolder("フォルダ", folder.Root()), inner);

    boxes.AnswerColor({1, 2, 3});
    boxes.Cancel();
    EXPECT_EQ(ChooseColor({}), (Rgba{1, 2, 3}));
    EXPECT_EQ(ChooseColor({}), std::nullopt);
}

TEST_F(CommonDialogs, OnlyWebAddressesAreOpened) {
    // A path, another scheme, an address without a host and a word that looks like an option all
    // have to be refused.
    for (const char* address : {"", "/bin/sh", "file:///etc/passwd", "ftp://example.org", "http:", "--help"})
        EXPECT_FALSE(OpenWebAddress(address)) << address;
}

}  // namespace
}  // namespace qz::ui
