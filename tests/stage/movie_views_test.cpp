#include "model/formats/qzp.h"
#include "model/formats/qzv.h"
#include "render/primitives.h"
#include "shell/views.h"
#include "stage/movie/movie_items.h"
#include "stage/movie_scenario.h"
#include "support/pixels.h"
#include "support/sample_models.h"

namespace qz {
namespace {

constexpr Rgba kYellow{255, 255, 0};
constexpr Rgba kRed{255, 0, 0};

// The camera backs away along z: from 32 units before its target at frame 0 to 40 at frame 1 and 60 from
// frame 40 on. The model's way runs 4 units along x in the 3 frames from its first key to its second.
MovieDocument BackingAwayCamera() {
    MovieDocument movie;
    movie.length = 60;
    const auto camera = [](int frame, float z) {
        return MovieKey{.frame = frame,
                        .value = {.position = {0.0f, 15.0f, z}, .cameraTarget = {0.0f, 10.0f, -5.0f}}};
    };
    movie.items[1].keys = {camera(0, -32.0f), camera(1, -40.0f), camera(40, -60.0f)};
    MovieItem model = NewMovieItem(MOVIE_ITEM_QZP);
    model.fileName = "square.QZP";
    model.keys = {{.frame = 0, .value = {.position = {0.0f, 0.0f, 0.0f}}},
                  {.frame = 3, .value = {.position = {4.0f, 0.0f, 0.0f}}}};
    movie.items.push_back(model);
    return movie;
}

// A dot is a short slanting line, whose smoothed ends are paler than its middle.
bool DotNear(const Image& image, Point point) {
    constexpr int kReach = 2;
    for (int y = point.y - kReach; y <= point.y + kReach; ++y) {
        for (int x = point.x - kReach; x <= point.x + kReach; ++x) {
            if (image.At(x, y) == kWhite)
                return true;
        }
    }
    return false;
}

class MovieViews : public MovieMode {
protected:
    void SetUp() override {
        MovieMode::SetUp();
        folder.Put("square.QZP", *WriteQzp(SquareModel({}, 4)));
        FileMenu("読み込み ( QZV ) ムービーファイル",
                 folder.Put("camera.QZV", *WriteQzv(BackingAwayCamera())));
        Rest();
    }

    // A view added through the main window's menu, turned to the projection by its own, where no dialog
    // covers it.
    View& AddView(const char* projection, Vec3 pan, float zoom) {
        ChooseMenu({"View", "追加"});
        Rest();
        int added = kMainView;
        for (int view = kMainView + 1; view < kMaxViews && added == kMainView; ++view) {
            if (WindowOfView(view))
                added = view;
        }
        if (std::string_view(projection) != "Front")
            ChooseMenu({"View", projection}, "Front");
        Move({420, 200}, projection);
        Resize({340, 340}, projection);
        Activate(projection);
        View& view = Views().views[added];
        view.pan = pan;
        view.zoom = zoom;
        RequestRedrawAll();
        Rest();
        return view;
    }
};

// Top maps x to the right and z upwards, four pixels to a unit here, with z = -32 in the middle.
TEST_F(MovieViews, ATopViewShowsWhereTheCameraIsAndLooksAtEveryFrame) {
    const View& top = AddView("Top", {0.0f, 0.0f, 32.0f}, 0.1f);
    const auto at = [&](float x, float z) { return OrthoToScreen(top, {x, 0.0f, z}); };
    const auto seesEyeAt = [&](float z) {
        const Image image = Look("Top");
        const Point inside = at(0.0f, z + 1.0f);
        const Point beyond = at(0.0f, z - 3.0f);
        const Point sign = at(1.5f, z);
        return image.At(inside.x, inside.y) == kYellow && image.At(beyond.x, beyond.y) != kYellow &&
               image.At(sign.x, sign.y) == kRed;
    };
    Pick(1, 0);
    EXPECT_TRUE(seesEyeAt(-32.0f));
    const Image frameZero = Look();

    // Each way of moving the frame, from frame 0 on; the camera is the current item.
    struct Step {
        const char* how;
        std::function<void()> act;
        int frame;
        float eye;
    };
    const std::vector<Step> steps{
        {">", [] { Click(NEXT, kTimeline); }, 1, -40.0f},
        {"<<<", [] { Click(FIRST, kTimeline); }, 0, -32.0f},
        {">>>", [] { Click(LAST, kTimeline); }, 60, -60.0f},
        {"<< to 40", [] { Click(PREVIOUS_KEY, kTimeline); }, 40, -60.0f},
        {"<< to 1", [] { Click(PREVIOUS_KEY, kTimeline); }, 1, -40.0f},
        {"<", [] { Click(PREVIOUS, kTimeline); }, 0, -32.0f},
        {">>", [] { Click(NEXT_KEY, kTimeline); }, 1, -40.0f},
        {"a click in the strip", [this] { Pick(1, 48); }, 48, -60.0f},
        {"the scroll bar", [] { Slide(SCROLL, 0, kTimeline); }, 0, -32.0f},
        {"the wheel back", [] { TurnWheel(-1, kTimeline); }, 1, -40.0f},
        {"the wheel on", [] { TurnWheel(1, kTimeline); }, 0, -32.0f},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(Playback().frame, step.frame) << step.how;
        EXPECT_TRUE(seesEyeAt(step.eye)) << step.how;
        if (step.frame == 1) {
            EXPECT_TRUE(Look() != frameZero) << step.how << ": the main view follows the camera";
        }
    }
}

// Ten dots along the span, at tenths of its way: half way along lies a dot that no whole frame gives.
TEST_F(MovieViews, AFrontViewDotsTheCurrentItemsWayAtFractionsOfEachSpan) {
    const View& front = AddView("Front", {2.0f, 0.0f, 0.0f}, 1.0f);
    Pick(2, 0);
    const Image image = Look("Front");

    const Point middle = OrthoToScreen(front, {2.0f, 0.0f, 0.0f});
    EXPECT_TRUE(DotNear(image, middle));
    const Point start = OrthoToScreen(front, {0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(DotNear(image, start)) << "the first key";
    const Point end = OrthoToScreen(front, {4.0f, 0.0f, 0.0f});
    EXPECT_FALSE(DotNear(image, end)) << "the span's end is the next one's start, and there is none";
}

// A drag in a flat view moves the key along that view's axes, as far for every pixel as in the main view.
TEST_F(MovieViews, DragsInTheFlatViewsChangeTheKeyAlongTheirAxes) {
    const View& view = AddView("Top", {}, 0.25f);
    struct Case {
        const char* projection;
        int row;
        Key tool;
        MouseButton button;
        std::function<void(MovieChannels&)> change;
    };
    // A drag of 40 pixels to the right and 20 up.
    const std::vector<Case> cases{
        {"Top", 2, Key::T, MouseButton::LEFT,
         [](MovieChannels& v) {
             v.position += Vec3{2.0f, 0.0f, 1.0f};
         }},
        {"Side", 2, Key::T, MouseButton::LEFT,
         [](MovieChannels& v) {
             v.position += Vec3{0.0f, 1.0f, 2.0f};
         }},
        {"Side", 2, Key::G, MouseButton::LEFT,
         [](MovieChannels& v) {
             v.scale += Vec3{0.0f, 0.1f, 0.2f};
         }},
        {"Front", 2, Key::G, MouseButton::LEFT,
         [](MovieChannels& v) {
             v.scale += Vec3{0.2f, 0.1f, 0.0f};
         }},
        {"Front", 1, Key::T, MouseButton::LEFT,
         [](MovieChannels& v) {
             v.position += Vec3{4.0f, 2.0f, 0.0f};
         }},
        {"Top", 1, Key::T, MouseButton::RIGHT,
         [](MovieChannels& v) {
             v.cameraTarget += Vec3{4.0f, 0.0f, 2.0f};
         }},
        {"Side", 1, Key::T, MouseButton::RIGHT,
         [](MovieChannels& v) {
             v.cameraTarget += Vec3{0.0f, 2.0f, 4.0f};
         }},
    };
    std::string_view shown = "Top";
    for (const Case& drag : cases) {
        if (drag.projection != shown) {
            ChooseMenu({"View", drag.projection}, shown);
            shown = drag.projection;
            Rest();
        }
        Pick(drag.row, 0);
        PressKey(drag.tool, shown);
        MovieChannels expected = Movie().items[drag.row].keys[0].value;
        drag.change(expected);
        Drag(drag.button, {100, 150}, {140, 130}, shown);
        Rest();
        const MovieChannels& value = Movie().items[drag.row].keys[0].value;
        const std::string what = std::string(drag.projection) + " row " + std::to_string(drag.row);
        for (const auto& [got, wanted] : {std::pair{value.position, expected.position},
                                          {value.cameraTarget, expected.cameraTarget},
                                          {value.scale, expected.scale}}) {
            EXPECT_NEAR(got.x, wanted.x, 1e-4f) << what;
            EXPECT_NEAR(got.y, wanted.y, 1e-4f) << what;
            EXPECT_NEAR(got.z, wanted.z, 1e-4f) << what;
        }
        EXPECT_EQ(CountOf(Movie().items[drag.row].keys), drag.row == 1 ? 3 : 2) << what << ": no new key";
    }

    // The middle button takes the picture along, as in the editors' flat views.
    const Point before = OrthoToScreen(view, {1.0f, 2.0f, 3.0f});
    Drag(MouseButton::MIDDLE, {100, 150}, {140, 130}, shown);
    Rest();
    EXPECT_EQ(OrthoToScreen(view, {1.0f, 2.0f, 3.0f}), (Point{before.x + 40, before.y - 20}));
}

// Whatever mode comes next, leaving the movie closes its views and their underlay window; entering it again
// opens them where they were and as they looked.
TEST_F(MovieViews, AViewOfTheMovieClosesInEveryOtherModeAndOpensAgainInTheMovie) {
    AddView("Top", {}, 0.25f);
    const Rect place = Frame("Top");
    ChooseMenu({"View", "下絵"}, "Top");
    ASSERT_TRUE(IsOpen("下絵"));
    for (const char* mode :
         {"プログラム", "プレビュー", "コリジョン", "エフェクト", "２Ｄモデル", "３Ｄモデル"}) {
        SCOPED_TRACE(mode);
        Click(mode, "編集モード");
        Rest();
        EXPECT_FALSE(IsOpen("Top"));
        EXPECT_FALSE(IsOpen("下絵"));
        Click("ムービー", "編集モード");
        Rest();
        ASSERT_TRUE(IsOpen("Top"));
        EXPECT_EQ(Frame("Top"), place);
    }
}

}  // namespace
}  // namespace qz
