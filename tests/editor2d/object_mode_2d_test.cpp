#include <cmath>

#include "model/animation.h"
#include "resources/motions.h"
#include "resources/node_list.h"
#include "resources/objects_2d.h"
#include "resources/objects_3d.h"
#include "shell/key_timeline_picture.h"
#include "shell/view_camera.h"
#include "support/pixels.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using enum NodeListControl;
using Image2D = ObjectImageControl;
using testing::ElementsAre;

constexpr const char* kList = "オブジェクト一覧";
constexpr const char* kImages = "イメージ";
constexpr const char* kTools = "モーション";
constexpr const char* kTimeline = "キーフレーム";
constexpr Rgba kRed{255, 0, 0};
constexpr Rgba kBlue{0, 0, 255};

class Objects2D : public Scenario {
protected:
    void SetUp() override {
        Scenario::SetUp();
        EnterEditor("２Ｄモデル", "オブジェクト");
    }

    static Object2D& Object() { return *CurrentObject2D(); }

    void AddImage(const Path& path) {
        boxes->AnswerPath(path);
        Click(Image2D::ADD, kImages);
        Rest();
    }

    // The outline lists the parts in order while each is the child of the one before.
    static Point OnTimeline(int part, int frame) {
        return {kTimelineNamesWidth + frame * 10 / 4 + 1,
                kTimelineHeaderHeight + part * kTimelineRowHeight + kTimelineRowHeight / 2};
    }

    void ChoosePartAndFrame(int part, int frame) {
        ClickMouse(MouseButton::LEFT, OnTimeline(part, frame), kTimeline);
        Rest();
    }

    static std::vector<int> KeyFrames(int part) {
        std::vector<int> frames;
        for (const auto& key : Object().parts[part].tracks[0])
            frames.push_back(key.frame);
        return frames;
    }

    std::vector<std::string> SetParent(int part, int parent, int messageCount = 0) {
        PickRow(LIST, part, kList);
        PickRow(PARENT, parent, kList);
        for (int message = 0; message < messageCount; ++message)
            boxes->AnswerOk();
        Click(NodeListControl::APPLY, kList);
        Rest();
        return boxes->TakeMessages();
    }

    void TypeKey(MotionTool field, const char* text) {
        Type(field, text, kTools);
        Click(MotionTool::APPLY, kTools);
        Rest();
    }

    // Somewhere on the view that no dialog covers, for drags that go by the steps of the cursor.
    void DragInView(Point by) { Drag(MouseButton::LEFT, {260, 160}, {260 + by.x, 160 + by.y}); }

    // The colour drawn at a point of the logical screen, relative to its centre where the object stands.
    Rgba ShownAt(Vec2 point) {
        const Image screen = Look();
        const Rect logical = MainLogicalScreen();
        return screen.At(logical.x + kLogicalCenter.x + TruncateToInt(std::floor(point.x)),
                         logical.y + kLogicalCenter.y + TruncateToInt(std::floor(point.y)));
    }

    // The pixels of the logical screen's rows, between the selectors and the dialogs at the right.
    std::vector<Rgba> ShownRows() {
        const Image screen = Look();
        const Rect logical = MainLogicalScreen();
        std::vector<Rgba> pixels;
        for (int y = std::max(logical.y, 0); y < std::min(logical.y + logical.height, screen.size.height);
             ++y) {
            for (int x = kLogicalCenter.x - 120; x < kLogicalCenter.x + 120; ++x)
                pixels.push_back(screen.At(logical.x + x, y));
        }
        return pixels;
    }

    static constexpr Point kLogicalCenter{320, 240};
};

// Clockwise on the screen, where y runs down.
Vec2 Turned(Vec2 point, float degrees) {
    const float radians = degrees * 3.14159265f / 180.0f;
    return {point.x * std::cos(radians) - point.y * std::sin(radians),
            point.x * std::sin(radians) + point.y * std::cos(radians)};
}

TEST_F(Objects2D, ThreePartsOfTwoImagesAreKeyedPlayedSavedAndReopenedOnAnyScreen) {
    const Path red = PutImage("赤.png", kRed, {20, 10});
    const Path blue = PutImage("青.png", kBlue, {16, 16});
    AddImage(red);
    AddImage(blue);
    EXPECT_THAT(Rows(Image2D::IMAGES, kImages), ElementsAre("0 : 赤.png", "1 : 青.png"));
    EXPECT_EQ(Object().images[1].pivot, (Point{8, 8}));

    // The pivot tool moves the shown image's pivot by the cursor's steps on the picture.
    PickRow(Image2D::IMAGES, 0, kImages);
    Click(Image2D::PIVOT, kImages);
    Rest();
    EXPECT_TRUE(IsChecked(Image2D::PIVOT, kImages));
    Drag(MouseButton::LEFT, {20, 20}, {24, 22}, kImages);
    Click(Image2D::PIVOT, kImages);
    Rest();
    EXPECT_EQ(Object().images[0].pivot, (Point{14, 7}));

    Click(ADD, kList);
    Click(ADD, kList);
    Rest();
    PickRow(LIST, 2, kList);
    Type(NAME, "腕", kList);
    EXPECT_THAT(SetParent(2, 1), ElementsAre());
    EXPECT_THAT(SetParent(3, 2), ElementsAre());
    EXPECT_THAT(SetParent(2, 2, 1), ElementsAre(kPartNotOwnParent));
    EXPECT_THAT(SetParent(2, 3, 1), ElementsAre(kParentLoop));
    EXPECT_THAT(SetParent(1, 2, 1), ElementsAre(kFirstPartKeepsRoot));
    EXPECT_THAT(Rows(LIST, kList), ElementsAre(" 0 : 親オブジェクト", " 1 : ", " 2 : 腕", " 3 : "));
    EXPECT_THAT(Rows(PARENT, kList), ElementsAre(" 0 : 親オブジェクト", " 1", " 2", " 3"));
    EXPECT_EQ(Object().parts[2].parent, 1);
    EXPECT_EQ(Object().parts[3].parent, 2);

    // Frame 0: part 1 dragged, part 2 typed below it and turned, part 3 typed beside it in the blue image
    // and a darker blue.
    ChoosePartAndFrame(1, 0);
    Click(MotionTool::MOVE, kTools);
    DragInView({-60, -40});
    ChoosePartAndFrame(2, 0);
    Type(MotionTool::X, "0", kTools);
    TypeKey(MotionTool::Y, "80");
    Click(MotionTool::ROTATE, kTools);
    DragInView({40, 0});
    EXPECT_FLOAT_EQ(Object().parts[2].tracks[0][0].value.transform.rotation, 10.0f);
    ChoosePartAndFrame(3, 0);
    Type(MotionTool::X, "60", kTools);
    TypeKey(MotionTool::BLUE, "128");
    PickRow(Image2D::IMAGES, 1, kImages);
    Click(Image2D::APPLY, kImages);

    // Frame 20: part 1 further right in the blue image, part 2 hidden.
    ChoosePartAndFrame(1, 20);
    TypeKey(MotionTool::X, "-20");
    PickRow(Image2D::IMAGES, 1, kImages);
    Click(Image2D::APPLY, kImages);
    ChoosePartAndFrame(2, 20);
    Click(MotionTool::CREATE_KEY, kTools);
    Click(MotionTool::VISIBLE, kTools);
    Rest();
    EXPECT_FALSE(IsChecked(MotionTool::VISIBLE, kTools));

    const Vec2 part1At0{-60, -40};
    const Vec2 part2At0 = part1At0 + Vec2{0, 80};
    const Vec2 part3At0 = part2At0 + Turned({60, 0}, 10);
    const auto expectFrame0 = [&] {
        EXPECT_EQ(ShownAt(part1At0), kRed);
        EXPECT_EQ(ShownAt(part2At0), kRed);
        EXPECT_THAT(ShownAt(part3At0), IsColor(0, 0, 128));
    };
    ChoosePartAndFrame(1, 0);
    expectFrame0();
    ChoosePartAndFrame(1, 20);
    EXPECT_EQ(ShownAt({-20, -40}), kBlue);
    EXPECT_NE(ShownAt(part1At0), kRed);
    EXPECT_NE(ShownAt({-20, 40}), kRed);
    EXPECT_THAT(ShownAt(part3At0 + Vec2{40, 0}), IsColor(0, 0, 128));

    // A key made between two holds the pose that was showing there.
    ChoosePartAndFrame(1, 10);
    const std::vector<Rgba> between = ShownRows();
    Click(MotionTool::CREATE_KEY, kTools);
    EXPECT_EQ(ShownRows(), between);
    ASSERT_EQ(Object().parts[1].tracks[0].size(), 3u);
    const float x = Object().parts[1].tracks[0][1].value.transform.position.x;
    EXPECT_TRUE(x > -60 && x < -20) << x;

    Click("再生(A)", kTools);
    Pass(10);
    EXPECT_GT(Object().playhead.frame, 0);
    Click("停止(A)", kTools);
    EXPECT_EQ(Object().playhead.frame, 10);

    const std::vector<Object2DPart> parts = Object().parts;
    const std::vector<Object2DImage> images = Object().images;
    FileMenu("保存 ( QZA )", folder / "動き.QZA");
    ChooseSubMode("オブジェクト");
    EXPECT_TRUE(Object().images.empty());
    EXPECT_EQ(Object().parts.size(), 2u);
    FileMenu("読み込み ( QZA )", folder / "動き.QZA");
    Rest();
    EXPECT_EQ(Object().parts, parts);
    EXPECT_EQ(Object().images, images);
    expectFrame0();

    // The drawing follows a pan of the view.
    Drag(MouseButton::MIDDLE, {260, 160}, {290, 180});
    expectFrame0();
}

// An object holds 32 images and 33 parts, of which the first eight after the root take keys.
TEST_F(Objects2D, WhatTheObjectCannotHoldIsRefusedAndANewOneStartsEmpty) {
    Object().images.resize(kMaxObject2DImages);
    boxes->AnswerOk();
    Click(Image2D::ADD, kImages);
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kImagesAreFull));
    EXPECT_EQ(Object().images.size(), 32u);

    for (int part = 2; part < kMaxObject2DParts; ++part)
        Click(ADD, kList);
    boxes->AnswerOk();
    Click(ADD, kList);
    Rest();
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kParts2DAreFull));
    EXPECT_EQ(Object().parts.size(), 33u);
    EXPECT_EQ(Rows(LIST, kList).back(), "32 : ");

    const std::vector<Object2DPart> parts = Object().parts;
    PickRow(LIST, 8, kList);
    Object().playhead.frame = 5;
    Click(MotionTool::CREATE_KEY, kTools);
    DragInView({10, 10});
    EXPECT_EQ(Object().parts, parts);

    boxes->AnswerYes();
    ChooseMenu({"ファイル", "新規作成"});
    Rest();
    EXPECT_TRUE(Object().images.empty());
    EXPECT_THAT(Rows(LIST, kList), ElementsAre(" 0 : 親オブジェクト", " 1 : "));
}

// On a full track the press quietly makes no key, and the drag and the typed fields go into the key before;
// only the button says that the track is full.
TEST_F(Objects2D, AFullTrackHasItsKeyBeforeThePlayheadEdited) {
    KeyTrack<PartKey2D>& track = Object().parts[1].tracks.Edit(0);
    track.clear();
    for (int key = 0; key < KeyCapacity(Object()); ++key)
        track.push_back({.frame = key * 10, .value = {}});
    Object().playhead.frame = 75;
    Click(MotionTool::MOVE, kTools);
    DragInView({12, -8});
    Rest();
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre());
    EXPECT_EQ(Text(MotionTool::Y, kTools), "-8");
    EXPECT_EQ(Object().parts[1].tracks[0][7].value.transform.position, (Vec2{12, -8}));
    EXPECT_EQ(Object().parts[1].tracks[0][6].value.transform.position, (Vec2{0, 0}));

    boxes->AnswerOk();
    TypeKey(MotionTool::X, "30");
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(Format(kTrackIsFull, 8)));
    EXPECT_EQ(Object().parts[1].tracks[0].size(), 8u);
    EXPECT_EQ(Object().parts[1].tracks[0][7].value.transform.position, (Vec2{30, -8}));
}

// The key buttons work on the current part's key at the playhead, the scale tool stretches it, and on the key
// timeline a middle drag takes the key at the playhead along while a double click makes one.
TEST_F(Objects2D, TheKeyButtonsScaleToolAndTimelineMoveTheCurrentPartsKeys) {
    Object().parts[1].tracks.Edit(0).clear();
    ChoosePartAndFrame(1, 0);
    TypeKey(MotionTool::X, "30");
    struct Step {
        int frame;
        MotionTool button;
        std::vector<int> frames;
    };
    for (const auto& [frame, button, after] :
         {Step{0, MotionTool::COPY_KEY, {0}}, Step{20, MotionTool::PASTE_KEY, {0, 20}},
          Step{20, MotionTool::DELETE_KEY, {0}}, Step{0, MotionTool::CUT_KEY, {}},
          Step{10, MotionTool::PASTE_KEY, {10}}}) {
        ChoosePartAndFrame(1, frame);
        Click(button, kTools);
        Rest();
        EXPECT_EQ(KeyFrames(1), after) << static_cast<int>(button) << " at " << frame;
    }
    EXPECT_EQ(Object().parts[1].tracks[0][0].value.transform.position.x, 30.0f);

    Click(MotionTool::SCALE, kTools);
    Rest();
    EXPECT_TRUE(IsChecked(MotionTool::SCALE, kTools) && !IsChecked(MotionTool::MOVE, kTools));
    DragInView({20, -10});
    Rest();
    const Transform2D& stretched = Object().parts[1].tracks[0][0].value.transform;
    EXPECT_NEAR(stretched.scale.x, 1.1f, 1e-4f);
    EXPECT_NEAR(stretched.scale.y, 1.05f, 1e-4f);
    EXPECT_EQ(stretched.position.x, 30.0f);
    EXPECT_EQ(Text(MotionTool::SCALE_X, kTools), "1.100");

    // Twelve pixels to the side are four frames.
    const Point from = OnTimeline(1, 10);
    const Point to{from.x + 36, from.y};
    PressMouse(MouseButton::MIDDLE, from, kTimeline);
    MoveMouse(to, kTimeline);
    ReleaseMouse(MouseButton::MIDDLE, to, kTimeline);
    Rest();
    EXPECT_EQ(KeyFrames(1), (std::vector<int>{22}));
    EXPECT_EQ(Object().playhead.frame, 22);
    EXPECT_NEAR(Object().parts[1].tracks[0][0].value.transform.scale.x, 1.1f, 1e-4f);

    DoubleClick(OnTimeline(1, 40), kTimeline);
    Rest();
    EXPECT_EQ(KeyFrames(1), (std::vector<int>{22, 40}));
    EXPECT_EQ(Object().parts[1].tracks[0][1].value.transform.position.x, 30.0f);
}

}  // namespace
}  // namespace qz
