/*
 * Drives the object sub-mode of the 3D editor through its windows and checks the object's state,
 * the list rows and the pixels that result. SetUp writes a one-square model file, which AddPart
 * loads as a part through a queued path answer. Boxes are scripted: an answer is queued before the
 * click that raises the box, and TakeMessages then gives the texts. Some steps write straight into
 * Object() to reach a state quickly, such as a full part table.
 */
#include "model/formats/qzp.h"
#include "resources/motions.h"
#include "resources/node_list.h"
#include "resources/objects_3d.h"
#include "shell/bone_marks.h"
#include "shell/key_timeline_picture.h"
#include "shell/views.h"
#include "support/matchers.h"
#include "support/pixels.h"
#include "support/sample_models.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using enum NodeListControl;
using testing::ElementsAre;

constexpr const char* kList = "オブジェクト一覧";
constexpr const char* kTimeline = "キーフレーム";
constexpr Vec3 kPartCenter{0, 1, 0};

class Objects : public Scenario {
protected:
    void SetUp() override {
        Scenario::SetUp();
        EnterEditor("３Ｄモデル", "オブジェクト");
        part = folder.Put("腕.QZP", *WriteQzp(SquareModel(kPartCenter, 1)));
    }

    static Object3D& Object() { return *CurrentObject3D(); }

    void AddPart() {
        boxes->AnswerPath(part);
        Click(ADD, kList);
        Rest();
    }

    // Gives node a new parent through the list and returns the texts of the boxes this raised.
    // messageCount is how many boxes to close with OK: 0 for an accepted change, 1 for a refused
    // one.
    std::vector<std::string> SetParent(int node, int parent, int messageCount = 0) {
        PickRow(LIST, node, kList);
        PickRow(PARENT, parent, kList);
        for (int message = 0; message < messageCount; ++message)
            boxes->AnswerOk();
        Click(APPLY, kList);
        Rest();
        return boxes->TakeMessages();
    }

    // Frame 0 of the timeline is at the end of its names, and a frame takes 2.5 pixels.
    static Point OnTimeline(int frame) { return {kTimelineNamesWidth + frame * 10 / 4 + 1, 20}; }

    Path part;
};

TEST_F(Objects, AnObjectOfThreePartsIsPosedPlayedSavedAndReopened) {
    Rest();
    EXPECT_EQ(LookAt(kPartCenter), kBackground);
    AddPart();
    EXPECT_NE(LookAt(kPartCenter), kBackground);
    AddPart();
    AddPart();
    EXPECT_THAT(Rows(LIST, kList),
                ElementsAre(" 0 : 親オブジェクト", " 1 : 腕.QZP", " 2 : 腕.QZP", " 3 : 腕.QZP"));

    // Builds the chain root, 1, 2, 3, then tries three changes that must be refused: part 1 has to
    // stay on the root, 2 under 3 would close a loop as 3 already hangs under 2, and 2 cannot hang
    // under itself. The parents stay 0, 1 and 2.
    EXPECT_THAT(SetParent(2, 1), ElementsAre());
    EXPECT_THAT(SetParent(3, 2), ElementsAre());
    EXPECT_THAT(SetParent(1, 3, 1), ElementsAre(kFirstPartKeepsRoot));
    EXPECT_THAT(SetParent(2, 3, 1), ElementsAre(kParentLoop));
    EXPECT_THAT(SetParent(2, 2, 1), ElementsAre(kPartNotOwnParent));
    EXPECT_THAT(Rows(TREE, kList),
                ElementsAre(" 0  親オブジェクト", " 1  腕.QZP", " 2  腕.QZP", " 3  腕.QZP"));
    EXPECT_EQ(Object().parts[1].parent, 0);
    EXPECT_EQ(Object().parts[2].parent, 1);
    EXPECT_EQ(Object().parts[3].parent, 2);

    // The joint tool moves the pivot, and the press has keyed every part at frame 0.
    Click(ObjectListControl::JOINT, kList);
    Rest();
    EXPECT_TRUE(IsChecked(ObjectListControl::JOINT, kList));
    EXPECT_FALSE(IsChecked(MotionTool::ROTATE, "モーション"));
    // The last SetParent call left row 2 picked, so the drag acts on part 2.
    Drag(MouseButton::LEFT, {500, 300}, {540, 300});
    EXPECT_NE(Object().parts[2].pivot, Vec3{});
    EXPECT_THAT(Object().motions[0].keyFrames, ElementsAre(0));

    // A second key at frame 30, where part 3 is moved.
    PickRow(LIST, 3, kList);
    ClickMouse(MouseButton::LEFT, OnTimeline(30), kTimeline);
    DoubleClick(OnTimeline(30), kTimeline);
    Rest();
    EXPECT_THAT(Object().motions[0].keyFrames, ElementsAre(0, 30));
    Click(MotionTool::MOVE, "モーション");
    Drag(MouseButton::LEFT, {500, 300}, {560, 260});
    // The first index is the motion and the second the place in keyFrames, not the frame: frame 30
    // is key 1. Key 0 must keep its position.
    EXPECT_NE(Object().parts[3].tracks[0][1].position, Vec3{});
    EXPECT_EQ(Object().parts[3].tracks[0][0].position, Vec3{});

    Click("再生(A)", "モーション");
    Pass(5);
    const Image early = Look();
    Pass(20);
    EXPECT_NE(Look(), early);
    Click("停止(A)", "モーション");
    EXPECT_EQ(Object().playhead.frame, 30);

    // Copies, since New and the load replace what Object() gives. New comes in between so that
    // leftover state cannot pass for loaded state.
    const std::vector<Object3DPart> parts = Object().parts;
    const std::vector<Object3DMotion> motions = Object().motions;
    FileMenu("　保存　  ( QZO )", folder / "三つ.QZO");
    ChooseMenu({"ファイル", "新規作成"});
    FileMenu("読み込み ( QZO )", folder / "三つ.QZO");
    Rest();
    EXPECT_EQ(Object().parts, parts);
    EXPECT_EQ(Object().motions, motions);
    EXPECT_NE(LookAt(kPartCenter), kBackground);

    // The object belongs to its sub-mode, and shows in no other mode.
    Click("プレビュー", "編集モード");
    EXPECT_EQ(LookAt(kPartCenter), kBackground);
}

TEST_F(Objects, TheWheelStepsBetweenTheObjectsKeys) {
    AddPart();
    Object().motions[0].keyFrames = {0, 30, 60};
    Object().parts[1].tracks.Edit(0) = {{}, {.position = {1, 0, 0}}, {.position = {2, 0, 0}}};
    // In whole numbers 45 * 10 / 4 is 112, and the added 1 gives 113. At 2.5 pixels to a frame
    // that is 45.2, within frame 45, where 112 would be 44.8.
    ClickMouse(MouseButton::LEFT, OnTimeline(45), kTimeline);
    Rest();
    ASSERT_EQ(Object().playhead.frame, 45);

    // The turns build on each other, starting from frame 45: a positive notch goes to the key
    // before, a negative one to the key after. At the first and last key the playhead stays put,
    // and the pointer may be over the timeline or not.
    const struct {
        double notches;
        const char* where;
        int frame;
    } kTurns[] = {{1, nullptr, 30},    {1, kTimeline, 0}, {1, nullptr, 0},
                  {-1, kTimeline, 30}, {-1, nullptr, 60}, {-1, nullptr, 60}};
    for (const auto& turn : kTurns) {
        TurnWheel(turn.notches, turn.where ? Where(turn.where) : Where());
        Rest();
        EXPECT_EQ(Object().playhead.frame, turn.frame) << turn.notches << " after " << turn.frame;
    }
    EXPECT_THAT(PlaceOfJoint(Object().poses[1], BonePlace::POSED), IsAt(2, 0, 0));

    // F8 is for the keys of a 3D model, not for those of an object.
    const std::vector<Object3DPart> parts = Object().parts;
    PressKey(Key::F8);
    Rest();
    EXPECT_EQ(Object().parts, parts);

    // The object's one row is ruled off with the header.
    EXPECT_EQ(Look(kTimeline).At(300, kTimelineHeaderHeight + kTimelineRowHeight), (Rgba{255, 255, 255}));
}

TEST_F(Objects, TheListDeletesRefusesAndStartsNewPartsFresh) {
    AddPart();
    AddPart();
    Object().parts[2].pivot = {1, 2, 3};
    Object().parts[2].parent = 1;

    // Part 1 goes although part 2 hangs under it; part 2 then takes number 1 and keeps its pivot.
    PickRow(LIST, 1, kList);
    boxes->AnswerOk();
    Click(REMOVE, kList);
    Rest();
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre("開発中です。"));
    EXPECT_THAT(Rows(LIST, kList), ElementsAre(" 0 : 親オブジェクト", " 1 : 腕.QZP"));
    EXPECT_EQ(Object().parts[1].pivot, (Vec3{1, 2, 3}));
    AddPart();
    EXPECT_EQ(Object().parts[2].pivot, Vec3{});
    EXPECT_EQ(Object().parts[2].parent, 0);

    PickRow(LIST, 0, kList);
    // Two answers for REMOVE, which shows its usual box and then the refusal, and one for REPLACE,
    // which shows just the refusal.
    boxes->AnswerOk();
    boxes->AnswerOk();
    Click(REMOVE, kList);
    boxes->AnswerOk();
    Click(ObjectListControl::REPLACE, kList);
    EXPECT_THAT(boxes->TakeMessages(),
                ElementsAre("開発中です。", kRootPartNotDeleted, kRootPartNotReplaced));

    // A paste before any copy writes nothing.
    Object().playhead.frame = 10;
    Click("貼り付け", "モーション");
    EXPECT_THAT(Object().motions[0].keyFrames, ElementsAre(0));

    Object().parts.resize(kMaxObject3DParts);
    boxes->AnswerOk();
    Click(ADD, kList);
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(Format(kObjectIsFull, kMaxObject3DParts)));
    EXPECT_EQ(CountOf(Object().parts), kMaxObject3DParts);

    // Sixteen keys with frame 10 left out, so the double click asks for a seventeenth on a free
    // frame.
    Object().motions[0].keyFrames = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16};
    boxes->AnswerOk();
    DoubleClick(OnTimeline(10), kTimeline);
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(Format(kTrackIsFull, kMaxKeys)));
    EXPECT_EQ(CountOf(Object().motions[0].keyFrames), kMaxKeys);
}

}  // namespace
}  // namespace qz
