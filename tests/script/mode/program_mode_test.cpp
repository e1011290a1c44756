/*
 * Drives the program editor through menus, buttons and keys, and checks what a script leaves on
 * the screen, in the scene and on disk. SetUp enters the mode, so a test starts with the editor
 * open. A script needs a chosen source file first, because a run saves the editor's text there and
 * writes Program.QZS beside it. Pass then moves the script on, and results are read from the
 * scene, the camera or a part of the logical screen. Text on the third status line is the sign
 * that no script holds the screen.
 */
#include "resources/program_mode.h"

#include "base/files.h"
#include "base/text.h"
#include "model/formats/qzp.h"
#include "model/formats/sample_files.h"
#include "render/camera.h"
#include "render/logical_screen.h"
#include "script/program_run.h"
#include "shell/view_drawing.h"
#include "shell/views.h"
#include "support/pixels.h"
#include "support/sample_models.h"
#include "support/sample_scripts.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using ProgramEditorControl::SOURCE;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Rgba kBlack{0, 0, 0};
constexpr Rect kThirdStatusLine{5, 60, 200, 16};

class ProgramMode : public Scenario {
protected:
    void SetUp() override {
        Scenario::SetUp();
        Click("プログラム");
    }

    void Choose(const Path& source) { FileMenu("ソース選択(*.txt)", source); }

    // The typed text replaces what the editor held. Without a chosen source the run is refused
    // with a message.
    void Run(std::string_view text) {
        Type(SOURCE, text);
        PressKey(Key::F5, "編集");
    }

    // Of a part of the logical screen, once time has passed.
    Rect DrawnWithin(Rect part) { return DrawnWithin(Look(), part); }

    // Cuts the part out first, so that drawing outside it can't widen the result. The rectangle
    // returned counts from the part's corner: in a part that starts at x 1, a mark at logical x
    // 321 is found at 320. A part that is all black gives Rect{}.
    static Rect DrawnWithin(const Image& view, Rect part) {
        const Rect screen = LogicalScreenRect(MainView().clientSize, ToVec2(MainView().pan));
        Image cut({part.width, part.height}, kBlack);
        for (int y = 0; y < part.height; ++y) {
            for (int x = 0; x < part.width; ++x)
                cut.At(x, y) = view.At(screen.x + part.x + x, screen.y + part.y + y);
        }
        return DrawnArea(cut, kBlack);
    }

    static std::string Content(const Path& path) { return std::string(AsText(*ReadFile(path))); }
    // Slot 0 must hold a model, since value() throws on an empty one.
    static Vec3 Position() { return CurrentScene().polyModels[0].value().placement.position; }
};

TEST_F(ProgramMode, TheExampleWalksTheCharacterWithTheArrowKeysOnAnyScreen) {
    constexpr Rect kText{1, 1, 500, 50}, kStage{1, 90, 530, 300}, kFlames{1, 400, 530, 70};
    Choose(folder / "Data/サンプル.txt");
    const std::string example = Text(SOURCE);
    // The example is run from an empty file in another folder, so the later comparison of the two
    // files proves that the run saved the text.
    Choose(folder.Put("作品/new.txt", ""));
    EXPECT_GT(DrawnWithin(kThirdStatusLine).width, 100);
    Run(example);
    EXPECT_EQ(Content(folder / "作品/new.txt"), Content(folder / "Data/サンプル.txt"));
    EXPECT_TRUE(MainWindow().IsActive());
    EXPECT_GT(DrawnWithin(kText).width, 150);
    EXPECT_EQ(DrawnWithin(kThirdStatusLine), Rect{});
    const Rect standing = DrawnWithin(kStage);
    const Rect flame = DrawnWithin(kFlames);
    EXPECT_NEAR(standing.x + standing.width / 2, 320, 10);

    const int frame = CurrentScene().polyModels[0]->playhead.frame;
    HoldKey(Key::LEFT);
    Pass(20);
    ReleaseKey(Key::LEFT);
    // The motion repeats after 60 frames: from frame 50, twenty more lead to 70 % 60 = 10. In the
    // same twenty frames the character goes from 0 to -5 and the flames move 60 pixels, three a
    // frame.
    EXPECT_EQ(CurrentScene().polyModels[0]->playhead.frame, (frame + 20) % 60);
    EXPECT_THAT(Position(), IsAt(-5, 0, 0));
    EXPECT_EQ(DrawnWithin(kFlames).x, flame.x - 60);
    EXPECT_LT(DrawnWithin(kStage).x, standing.x - 20);

    // F5 during a run starts the script over, which puts the character back at the origin.
    PressKey(Key::F5);
    Pass();
    EXPECT_THAT(Position(), IsAt(0, 0, 0));

    PressKey(Key::F6);
    EXPECT_EQ(DrawnWithin(kStage), Rect{});
    EXPECT_EQ(DrawnWithin(kFlames), Rect{});
    EXPECT_GT(DrawnWithin(kThirdStatusLine).width, 100);
    EXPECT_FALSE(MainWindow().IsActive());

    // Leaving the mode closes the editor and frees the images that the script loaded.
    Click("プレビュー");
    EXPECT_FALSE(IsOpen("編集"));
    EXPECT_FALSE(ImageHandles()[0].loaded);
    PressKey(Key::F5);
    Click("プログラム");
    // Both rows are the editing mode's own, so F5 pressed in the preview has logged nothing.
    EXPECT_THAT(Rows(ProgramLogControl::LINES), ElementsAre("プログラム編集モード", "プログラム編集モード"));
    Close("ログ");
    Click("プログラム");
    EXPECT_FALSE(IsOpen("ログ"));

    // No source is chosen after the restart: the mode reopens the last one, which holds the
    // example since the run saved it.
    Restart();
    Click("プログラム");
    EXPECT_EQ(Text(SOURCE), example);
}

TEST_F(ProgramMode, RunWritesTheProgramFileBesideTheSource) {
    Choose(folder.Put("作品/a.TXT", "Var v\r\nScreenDraw\r\n"));
    Click("実行(F5)");
    EXPECT_THAT(GetCamera().eye, IsAt(0, 0, -50));
    // The block of five floats, a string and ten integers is the same for both commands of this
    // script, as neither is given an argument.
    const Bytes empty = Lay(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(*ReadFile(folder / "作品/Program.QZS"),
              Lay(Bytes{'Q', 'Z', 'S', ' '}, 2003050, 1, "v", 0, 0.0f, 1, "", 2, 0, empty, 22, empty));
    Pass(2);
    EXPECT_GT(DrawnWithin(kThirdStatusLine).width, 100) << "the program has ended";

    remove(folder / "作品/Program.QZS");
    // A folder of that name makes the write fail whatever rights the test has. The script still
    // starts after the message, so a run doesn't depend on the file.
    create_directory(folder / "作品/Program.QZS");
    boxes->AnswerOk();
    Click("実行(F5)");
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre("Program.QZS を保存することができませんでした。"));
    EXPECT_TRUE(IsProgramRunning());
    Click("停止(F6)");
    PressKey(Key::DELETE, "編集");
    EXPECT_EQ(Text(SOURCE), "ar v\nScreenDraw\n") << "the keys go to the text, not to the button";
    EXPECT_FALSE(IsProgramRunning());
}

// Its last frame writes text and runs into the end.
TEST_F(ProgramMode, AProgramThatEndsLeavesTheStatusLinesAlone) {
    constexpr Rect kWritten{300, 200, 200, 40};
    Choose(folder.Put("a.txt", ""));
    Run("Font 300 200 最初\nScreenDraw\nFont 300 220 最後");
    Pass();
    Settle();
    // Look would let time pass and the script reach its end, so both checks read one captured
    // image of the first frame.
    const Image first = ScreenPixels();
    EXPECT_GT(DrawnWithin(first, kWritten).width, 20);
    EXPECT_EQ(DrawnWithin(first, kThirdStatusLine), Rect{});
    Pass(3);
    EXPECT_FALSE(IsProgramRunning());
    EXPECT_EQ(DrawnWithin(kWritten), Rect{});
    EXPECT_GT(DrawnWithin(kThirdStatusLine).width, 100);
}

TEST_F(ProgramMode, EveryKeyIsSeenWhileItIsHeldAndLetGoWithTheFocus) {
    // F10 opens the first menu, as it does on the desktops, and so never reaches a script.
    auto keys = ScriptKeyCodes();
    std::erase_if(keys, [](const auto& key) { return key.first == "F10"; });
    // Each held key adds its code on every round, and the sum goes to the camera's target. With
    // codes 8 and 9 held it would be 17, so an earlier key that is no longer seen fails the test
    // as surely as a new one that is missed.
    std::string script = "Var held\n*loop\nheld = 0\n";
    for (const auto& [name, code] : keys)
        script += Format("Key %s\nheld = held + %d\nEnd\n", name, code);
    Choose(folder.Put("keys.txt", ""));
    Run(script + "CameraE held 0 0\nScreenDraw\nGo *loop");

    int sum = 0;
    for (const auto& [name, code] : keys) {
        HoldKey(static_cast<Key>(code));
        UpdateProgramFrame();
        ASSERT_EQ(GetCamera().target.x, sum += code) << name;
    }
    // No key has been released yet; the change of window alone must bring the sum to 0.
    Activate("編集");
    Pass();
    EXPECT_EQ(GetCamera().target.x, 0);
    for (const auto& [name, code] : keys)
        ReleaseKey(static_cast<Key>(code), "編集");
}

TEST_F(ProgramMode, FindsFilesAndSurvivesAnyNumber) {
    folder.Put("作品/モデル/ソ.qzp", *WriteQzp(SquareModel({}, 10)));
    PutImage("作品/絵.png", {200, 0, 0});
    Choose(folder.Put("作品/a.txt", ""));
    // Names differ from the files in case, use backslashes and count from the folder set last:
    // ..\絵.PNG seen from 作品/モデル is 作品/絵.png. The folder that doesn't exist must not end the
    // script.
    Run("Var inf\nVar nan\ninf = 1 / 0\nnan = 0 / 0\nFolder nowhere\nFolder .\\モデル\nPolyLoad 0 ソ.QZP\n"
        "PolyLoad 1 ソ.QZP\nPolyLoad 2 ソ.QZP\nImgLoad 1023 ..\\絵.PNG\nPolyVB 1 3\n"
        "*loop\nPolyPos 0 inf nan 1e38\nPolyAng 1 inf nan 1e38\nPolySize 2 0 inf nan\nScreenDraw\n"
        "ImgDraw 1023 inf -99999999999\nImgDraw 1023 nan 0\nFont 1e30 -1e30 x\nFont 2147483647 0 "
        "x\nScreenDraw\n"
        "CameraS inf nan 0\nLightPos nan inf 0\nScreenDraw\nCameraS 0 0 0\nPolySize 2 1 1 1\nGo *loop");
    // A round has three ScreenDraw, so eight frames reach the third round. The CameraS 0 0 0 at
    // the end of a round is first drawn in the next one.
    Pass(8);
    EXPECT_TRUE(IsProgramRunning());
    EXPECT_TRUE(ImageHandles()[1023].loaded);
}

TEST_F(ProgramMode, ALoadThatFailsInALoopIsShownOnceAndCanStopTheProgram) {
    Choose(folder.Put("a.txt", "*loop\nPolyLoad 0 a.QZP\nImgLoad 0 b.png\nGo *loop"));
    PressKey(Key::F5);
    // Two answers serve three frames of the loop, one for each file that is missing.
    boxes->AnswerYes();
    boxes->AnswerYes();
    Pass(3);
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(HasSubstr("a.QZP を開く"), HasSubstr("b.png を開く")));
    EXPECT_TRUE(IsProgramRunning());

    // A new run reports the failure again, and this time No ends the script.
    PressKey(Key::F5);
    boxes->AnswerNo();
    Pass(3);
    EXPECT_FALSE(IsProgramRunning());
}

TEST_F(ProgramMode, ARunThatFailsSaysSoAndRunsNothing) {
    const auto refusalOf = [&](std::string_view text) {
        boxes->AnswerOk();
        Run(text);
        EXPECT_FALSE(IsProgramRunning());
        EXPECT_EQ(Text(SOURCE), text);
        return boxes->TakeMessages();
    };
    EXPECT_THAT(refusalOf(""), ElementsAre("実行するソースファイル(*.TXT)を、選択して下さい。"));

    const std::string loop = "*loop\nGo *loop\n";
    const Path source = folder.Put("作品/a.txt", loop);
    Choose(source);
    // Leaves a script running, so the next refusal also shows that a failed run stops the one
    // before it.
    Run(loop);
    EXPECT_THAT(refusalOf("\nFont 0 0 🐻"), ElementsAre(HasSubstr("2 行目")));
    EXPECT_EQ(Content(source), loop);

    // Too many lines stop the script from starting but not the text from being saved, with one
    // byte for each of the 1001 newlines.
    EXPECT_THAT(refusalOf(std::string(1001, '\n')), ElementsAre(HasSubstr("1000 行")));
    EXPECT_EQ(Content(source).size(), 1001);

    // The length is given because the text holds zero bytes, at the first of which a plain literal
    // would end.
    const std::string noText("V\0a\0r\0", 6);
    EXPECT_EQ(FileMenuMessage("ソース選択(*.txt)", folder.Put("b.txt", noText)), kCannotReadSource);
    // The chosen source itself is now unreadable. A run must not save over it, or content that the
    // editor never showed would be lost.
    folder.Put("作品/a.txt", noText);
    boxes->AnswerOk();
    Click("プログラム");
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kCannotReadSource));
    EXPECT_THAT(refusalOf(loop), ElementsAre(HasSubstr("a.txt は、読み込むことができなかった")));
    EXPECT_EQ(Content(source), noText);

    remove_all(source.parent_path());
    EXPECT_THAT(refusalOf(loop), ElementsAre("a.txt を保存することができませんでした。"));
}

TEST_F(ProgramMode, APastePutsInWhatWasCopiedAndNothingWhenNothingWas) {
    constexpr std::array kWays{PasteBy::CONTROL_V, PasteBy::SHIFT_INSERT, PasteBy::MIDDLE_CLICK};
    Type(SOURCE, "Wait 1");
    Copy(std::nullopt);
    for (const PasteBy by : kWays)
        PasteCopied(SOURCE, by, "編集");
    EXPECT_EQ(Text(SOURCE), "Wait 1");

    Copy("\nEnd");
    // Three ways, three added lines: a way that pasted twice would leave a fourth.
    for (const PasteBy by : kWays)
        PasteCopied(SOURCE, by, "編集");
    EXPECT_EQ(Text(SOURCE), "Wait 1\nEnd\nEnd\nEnd");
}

TEST_F(ProgramMode, TypedTextIsOnlyDiscardedWhenTheUserAgrees) {
    const Path source = folder.Put("a.txt", "old");
    Type(SOURCE, "new");
    boxes->AnswerPath(source);
    boxes->AnswerNo();
    ChooseMenu({"ファイル", "ソース選択(*.txt)"});
    for (const char* mode : {"プレビュー", "プログラム"}) {
        boxes->AnswerNo();
        Click(mode);
    }
    // Quitting takes two answers, and a No to the second keeps the program open. Escape in the
    // editor has no answer prepared and must leave the text alone.
    boxes->AnswerYes();
    boxes->AnswerNo();
    Close();
    PressKey(Key::ESCAPE, "編集");
    EXPECT_TRUE(program->IsRunning());
    EXPECT_EQ(Text(SOURCE), "new");
    EXPECT_EQ(Content(source), "old");

    boxes->AnswerYes();
    boxes->AnswerYes();
    Close();
    EXPECT_FALSE(program->IsRunning());
}

}  // namespace
}  // namespace qz
