/*
 * Works the preview as a user would, with mouse, keys and menus, and checks the camera, the pixels
 * on the screen and the messages. Input takes effect in a pass of the program, so tests that read
 * the camera or the zoom call `Pass` first. Several steps build on the camera that earlier ones
 * left, so their order matters. `kTarget` serves both as the point looked at and as the place
 * where test squares are put.
 */
#include "base/files.h"
#include "platform/media/image_files.h"
#include "shell/settings.h"
#include "shell/view_camera.h"
#include "shell/views.h"
#include "support/pixels.h"
#include "support/sample_models.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Preview = Scenario;

// What the camera looks at when the program starts.
constexpr Vec3 kTarget{0, 8, 0};

TEST_F(Preview, StartsMaximisedWithItsMenuAndTheModeSelector) {
    EXPECT_EQ(Title(), " Quazibo 2005");
    EXPECT_THAT(MenuCaptions(), ElementsAre("ファイル", "レンダリング", "オプション", "その他"));
    EXPECT_TRUE(IsChecked("プレビュー"));
    EXPECT_FALSE(IsEnabled("ダイナミクス"));
    EXPECT_EQ(Frame(), ui::WorkArea());
    EXPECT_EQ(MainView().clientSize, Look().size);
    EXPECT_EQ(LookAt(kTarget), kBackground);
}

TEST_F(Preview, ShowsAnOpenedModelLitAndTextured) {
    Options().grid = false;
    // In Shift-JIS the second byte of ソ is 0x5C, the backslash, so a path split by bytes would
    // break inside the letter. The model also names the file with a backslash and a small
    // extension, unlike the disk.
    PutImage("絵/ソ表.PNG", {200, 100, 0});
    Open(WithTexture(SquareModel(kTarget, 10), "絵\\ソ表.png"));
    // The light stands at the eye, 28 degrees off the square's normal; with the ambient light that is full.
    EXPECT_THAT(LookAt(kTarget), IsColor(200, 100, 0));

    // At 20 degrees of pitch and 70 of yaw the light gives cos 20 x cos 70, and the ambient light a quarter.
    Drag(MouseButton::RIGHT, {500, 300}, {250, 300});
    // cos 20 x cos 70 is 0.321, and with the quarter 0.571, so 200 becomes 114 and 100 becomes 57.
    EXPECT_THAT(LookAt(kTarget), IsColor(114, 57, 0));
    // The first 250 pixels took the yaw from 20 to 70 degrees. As many again make 120, past the 90
    // at which the face is seen edge on.
    Drag(MouseButton::RIGHT, {500, 300}, {250, 300});
    EXPECT_EQ(LookAt(kTarget), kBackground) << "the back of a face is not drawn";

    Click("プレビュー");
    EXPECT_TRUE(CurrentPolyModel()->faces.empty());
}

TEST_F(Preview, TheMouseMovesTheCamera) {
    // The 100 pixels across bring the yaw from its 20 degrees to 0. The 680 down would carry the
    // pitch far past the top, and it stops at 1.569, just short of a right angle.
    Drag(MouseButton::RIGHT, {400, 20}, {500, 700});
    Pass();
    EXPECT_THAT(NormalizeVector(GetCamera().eye - kTarget), IsAt(0, std::sin(1.569f), -std::cos(1.569f)));

    Drag(MouseButton::RIGHT, {400, 500}, {400, 50});
    // Sets the pitch to exactly level, so that moving the target below changes X and Y alone.
    ViewCamera().orbitPitch = 0;
    Drag(MouseButton::MIDDLE, {400, 300}, {500, 350});
    Pass();
    // 100 pixels across move the target by 4.16 and 50 down by 2.08: the same 0.0416 a pixel both
    // ways.
    EXPECT_THAT(GetCamera().target, IsAt(-4.16f, 8 + 2.08f, 0));

    TurnWheel(1);
    Pass();
    EXPECT_THAT(GetCamera().eye - GetCamera().target, IsAt(0, 0, -72));

    PressMouse(MouseButton::LEFT, {400, 300});
    Drag(MouseButton::RIGHT, {400, 300}, {500, 400});
    EXPECT_EQ(ViewCamera().orbitYaw, 0) << "not while the left button is held";

    HoldKey(Key::Z);
    Pass(30);
    ReleaseKey(Key::Z);
    const float zoom = MainView().zoom;
    EXPECT_THAT(zoom, testing::AllOf(testing::Gt(2.0f), testing::Lt(3.2f)));
    Pass(5);
    // The zoom stops with the key and does not glide on, so it must be exactly equal.
    EXPECT_EQ(MainView().zoom, zoom);
}

TEST_F(Preview, TheGizmoShowsWhileAButtonIsHeld) {
    const Vec3 nearTheEndOfY = kTarget + Vec3{0, 10, 0};
    const auto greenest = [&] {
        const Image screen = Look();
        const Vec3 at = Projector(GetCamera(), screen.size)(nearTheEndOfY);
        int green = 0;
        // Five pixels across are searched, since the thin line of the axis may fall beside the
        // truncated position.
        for (int x = -2; x <= 2; ++x)
            green = std::max<int>(green, screen.At(TruncateToInt(at.x) + x, TruncateToInt(at.y)).g);
        return green;
    };
    PressMouse(MouseButton::LEFT, {400, 300});
    EXPECT_GT(greenest(), 170);
    ReleaseMouse(MouseButton::LEFT, {400, 300});
    EXPECT_EQ(greenest(), kBackground.g);
}

TEST_F(Preview, TheFitLeavesAnyModelWholeAndLargeInView) {
    // The square covers X from 29 to 31 and its mirror image -31 to -29, so the half width to be
    // fitted is 31.
    PolyModel mirrored = SquareModel({30, 0, 0}, 2);
    mirrored.groups[0].mirror = true;
    const std::pair<PolyModel, float> modelsWithHalfWidths[] = {
        {SquareModel({}, 1), 0.5f}, {SquareModel({0, 900, 0}, 2000), 1000}, {mirrored, 31}};
    for (const auto& [model, half] : modelsWithHalfWidths) {
        Open(model);
        PressKey(Key::F);
        Pass();
        const Size view = MainView().clientSize;
        const Projector project(GetCamera(), view);
        const float y = model.positions[0].y;
        const Vec3 left = project({-half, y, 0});
        const Vec3 right = project({half, y, 0});
        EXPECT_TRUE(left.z > 0 && left.x >= 0 && left.y <= view.height) << half;
        EXPECT_TRUE(right.z > 0 && right.x <= view.width && right.y <= view.height) << half;
        // Being inside the view is not enough: the model must also fill more than a fifth of its
        // width.
        EXPECT_GT(right.x - left.x, view.width / 5) << half;
    }

    // A model without any size, and one near the largest `float`, whose square overflows. The zoom
    // must come out neither zero nor infinite nor NaN.
    for (const float side : {0.0f, 3e38f}) {
        Open(SquareModel({}, side));
        PressKey(Key::F);
        Pass();
        EXPECT_TRUE(std::isnormal(MainView().zoom));
    }
}

TEST_F(Preview, RendersTheViewToABmpInTheBaseFolder) {
    Open(SquareModel(kTarget, 10));
    ChooseMenu({"レンダリング"});
    // Chosen a second time, the item must leave the window open for the steps below.
    ChooseMenu({"レンダリング"});
    Rest();
    EXPECT_EQ(Text("ファイル名"), "レンダリング");
    // The percent sign must reach the file name as it is, and the extension is added to it.
    Type("ファイル名", "100%s");
    Click("レンダリング");

    const Result<Image> image = media::DecodeImage(*ReadFile(folder / "100%s.BMP"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size, MainView().clientSize);
    EXPECT_THAT(image->At(image->size.width / 2, image->size.height / 2), IsColor(240, 240, 240));
    EXPECT_EQ(image->At(0, 0), kBackground);

    // The folder does not exist, so writing fails; the message gives the file name without the
    // folder.
    Type("ファイル名", "missing/picture");
    boxes->AnswerOk();
    Click("レンダリング");
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre("picture.BMP を保存することができませんでした。"));
    Click("閉じる");
    EXPECT_FALSE(IsOpen("レンダリング"));
}

TEST_F(Preview, QuitsOnlyWhenTheQuestionIsAnsweredWithYes) {
    // The answer has to be waiting before the key raises the question.
    boxes->AnswerNo();
    PressKey(Key::ESCAPE);
    EXPECT_TRUE(program->IsRunning());
    boxes->AnswerYes();
    ChooseMenu({"ファイル", "　終了"});
    EXPECT_FALSE(program->IsRunning());
    EXPECT_THAT(boxes->TakeMessages(), testing::Each("終了しても、よろしいですか？"));
}

TEST_F(Preview, SaysThatNoDownloadPageIsSet) {
    boxes->AnswerOk();
    ChooseMenu({"その他", "最新版のダウンロードはこちらへ"});
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(HasSubstr("設定されていません")));
}

}  // namespace
}  // namespace qz
