/*
 * Checks the settings first as bytes and then in the running program. The `SettingsFile` tests
 * read and write sample files in memory against `kDefaults`, which supplies whatever a file lacks.
 * The `StoredSettings` tests change options or windows, restart the program and look at pixels,
 * check boxes and frames, so that a value has to pass through the stored file to be seen again.
 */
#include "shell/settings.h"

#include "app/command_table.h"
#include "base/files.h"
#include "platform/media/image_files.h"
#include "resources/messages.h"
#include "shell/default_layout.h"
#include "shell/folders.h"
#include "shell/sample_settings.h"
#include "shell/views.h"
#include "support/pixels.h"
#include "support/sample_models.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using testing::ElementsAre;

const AppSettings kDefaults = DefaultSettings({0, 40, 1024, 728}, {0, 0, 640, 528});
const Path kSettingsFile = "Data/System/Quazibo_2005.dat";

TEST(SettingsFile, ReadsAndWritesEveryField) {
    AppSettings settings = ReadSettings(SampleSettings(), kDefaults);
    EXPECT_EQ(settings.mainWindow, (Rect{10, 20, 800, 648}));
    EXPECT_EQ(settings.options,
              (AppOptions{true, false, false, ShadowMode::PLANAR, true, false, false, true, true, false}));
    EXPECT_FALSE(settings.views[1].inUse || settings.views[3].inUse);
    EXPECT_EQ(settings.views[2], (ViewLayout{true, {300, 200, 210, 220}, PROJ_SIDE}));
    EXPECT_EQ(settings.CornerOf(ToolWindow::UNDO), (Point{77, 88}));
    // Stored in Shift-JIS as 0x83 0x5C and read as UTF-8. The second byte equals a backslash and
    // must not be taken for one.
    EXPECT_EQ(settings.programFolder, "ソ");
    // Writing must give back the very same bytes, so the fields that no option shows have to
    // survive as well.
    EXPECT_EQ(WriteSettings(settings), SampleSettings());
}

TEST(SettingsFile, WhatIsMissingOrOutOfRangeComesFromTheDefaults) {
    // A version one below the sample's and a main window 1601 wide: either of them makes the views
    // and the options come from the defaults.
    for (const Bytes& file : {SampleSettings(2003040), SampleSettings(2003041, {0, 0, 1601, 600})}) {
        const AppSettings settings = ReadSettings(file, kDefaults);
        EXPECT_EQ(settings.views, kDefaults.views);
        EXPECT_TRUE(settings.options.grid);
        EXPECT_FALSE(settings.options.light);
    }
    // No projection has the number 99, so the view is not opened.
    EXPECT_FALSE(ReadSettings(SampleSettings(2003041, {}, 99), kDefaults).views[2].inUse);

    const Bytes file = SampleSettings();
    // The first 120 bytes reach past the grid option but not as far as vsync. What was read before
    // the cut counts, and the rest comes from the defaults.
    const AppSettings cut = ReadSettings(ByteSpan(file).first(120), kDefaults);
    EXPECT_FALSE(cut.options.grid);
    EXPECT_TRUE(cut.options.vsync);
    EXPECT_EQ(cut.views, kDefaults.views);
}

TEST(SettingsFile, ALargeMainWindowDoesNotCostTheLayout) {
    AppSettings settings = ReadSettings(SampleSettings(), kDefaults);
    // This is wider than the 1601 that cost a file its layout above, yet the views have to come
    // through writing and reading.
    settings.mainWindow = {2000, -500, 2560, 1440};
    EXPECT_EQ(ReadSettings(WriteSettings(settings), kDefaults).views, settings.views);
}

TEST(Folders, MarkerFilesShowTheWayToTheBaseFolder) {
    const TempFolder folder;
    folder.Put("a/QZ.Lib", "");
    // No marker lies at or above `b`, so the data folder is looked for in `b` itself.
    EXPECT_EQ(FindFolders(folder / "b").data, folder / "b/Data");
    EXPECT_EQ(FindFolders(folder / "a").base, folder.Root());
    // `a/b` does not exist. The search goes up to `a`, where the marker is, and the base is the
    // folder that holds `a`.
    EXPECT_EQ(FindFolders(folder / "a/b").base, folder.Root());
}

using StoredSettings = Scenario;

TEST_F(StoredSettings, OptionsActAtOnceAndComeBackAtTheNextStart) {
    // The light falls on the square at 20 degrees: 200 x sin 20, and the ambient 64.
    PolyModel model;
    AddFace(model, {{-9, 8, -9}, {-9, 8, 9}, {9, 8, 9}, {9, 8, -9}});
    Open(model);
    EXPECT_THAT(LookAt({0, 8, 0}), IsColor(132, 132, 132));

    PressKey(Key::O);
    Click("ライト");
    // Without the light the face shows its plain 200, with no shading from the angle.
    EXPECT_THAT(LookAt({0, 8, 0}), IsColor(200, 200, 200));
    Click("グリッド");
    // The three keys switch the antialiasing, vsync and CPU options that are checked after the
    // restart.
    PressKey(Key::F2);
    PressKey(Key::F3);
    PressKey(Key::F4);
    Click("閉じる");
    const Image hardEdged = Look();
    // A red between 129 and 198 would be a mixture of the face's 200 and the background, as
    // smoothed edges have. The lower half of the picture must hold none.
    const auto isBlend = [](Rgba pixel) { return pixel.r > 128 && pixel.r < 199; };
    EXPECT_TRUE(std::none_of(hardEdged.pixels.begin() + hardEdged.pixels.size() / 2, hardEdged.pixels.end(),
                             isBlend));

    Restart();
    ChooseMenu({"オプション"});
    Rest();
    for (const char* off : {"ライト", "グリッド", "アンチエイリアス", "垂直同期"})
        EXPECT_FALSE(IsChecked(off)) << off;
    EXPECT_TRUE(IsChecked("ＣＰＵ占有"));
    EXPECT_FALSE(IsEnabled("３Ｄシャドウ"));
    // After the restart no model is open and the grid is off, so the lower half is bare
    // background.
    const Image screen = Look();
    EXPECT_TRUE(std::all_of(screen.pixels.begin() + screen.pixels.size() / 2, screen.pixels.end(),
                            [](Rgba pixel) { return pixel == kBackground; }));
}

TEST_F(StoredSettings, ToonShadingWaitsForTheNextStart) {
    PutImage("red.png", {255, 0, 0});
    const PolyModel model = WithTexture(SquareModel({0, 8, 0}, 10), "red.png");
    PressKey(Key::O);
    Click("トゥーンシェーダー");
    Open(model);
    EXPECT_THAT(LookAt({0, 8, 0}), IsColor(255, 0, 0));
    Restart();
    Open(model);
    // The texture has no green at all, so a green above 200 can come from the ramp alone.
    EXPECT_GT(LookAt({0, 8, 0}).g, 200) << "the lit end of the ramp, in place of the texture";
}

TEST_F(StoredSettings, AModelThatIsOpenedReadsTheToonRampAgain) {
    PutImage("blue.png", {0, 0, 255});
    const PolyModel model = WithTexture(SquareModel({0, 8, 0}, 10), "blue.png");
    Options().toon = true;
    Restart();
    Open(model);
    EXPECT_GT(LookAt({0, 8, 0}).g, 200) << "the ramp that the program came with";

    // The ramp is replaced while the program runs, and opening the model again is enough to show
    // it. JPEG changes colours slightly, so limits are checked and not exact values.
    folder.Put("Data/System/Toon.JPG", media::EncodeJpeg(Image({64, 64}, {255, 0, 0})));
    Open(model);
    const Rgba lit = LookAt({0, 8, 0});
    EXPECT_TRUE(lit.r > 200 && lit.g < 60 && lit.b < 60) << "the ramp that replaced it";
}

TEST_F(StoredSettings, AStoredShadowOptionGivesThePreviewAShadow) {
    Options().shadowMode = ShadowMode::PLANAR;
    Options().grid = false;
    Restart();
    PolyModel model;
    // A level square at height 12, above the origin. The point looked at lies below it on the
    // ground, where its shadow makes the pixel black.
    AddFace(model, {{-4, 12, -4}, {-4, 12, 4}, {4, 12, 4}, {4, 12, -4}});
    Open(model);
    EXPECT_THAT(LookAt({0, 0, 0}), IsColor(0, 0, 0));
}

TEST_F(StoredSettings, ViewsComeBackWithTheirWindows) {
    CreateViewWindows();
    Close("Top");
    // Turns the Front window into the Top view that was closed, so that the name Front is free for
    // the view added next.
    ChooseMenu({"View", "Top"}, "Front");
    RunCommand(Command::ADD_VIEW);
    Move({400, 500}, "Front");
    const Rect added = Frame("Front");

    Restart();
    CreateViewWindows();
    Settle();
    EXPECT_EQ(Frame("Front"), added);
    EXPECT_TRUE(IsOpen("Top") && IsOpen("Side"));
    EXPECT_EQ(VisibleWindows().size(), 5u);
}

TEST_F(StoredSettings, AFailedWriteIsReported) {
    // A folder in the place of the settings file makes writing it fail.
    create_directory(folder / kSettingsFile);
    // The Yes is for the question about quitting, the OK for the message about the failed write,
    // in the order in which they appear.
    boxes->AnswerYes();
    boxes->AnswerOk();
    Close();
    EXPECT_THAT(boxes->TakeMessages(),
                ElementsAre(kExitQuestion, "Quazibo_2005.dat を保存することができませんでした。"));
    // The failed write is reported but does not keep the program open.
    EXPECT_FALSE(program->IsRunning());
}

}  // namespace
}  // namespace qz
