#include "model/formats/qzp.h"
#include "model/poly_model_pose.h"
#include "render/camera.h"
#include "resources/modeling_3d.h"
#include "resources/motions.h"
#include "resources/node_list.h"
#include "resources/rigging.h"
#include "shell/key_timeline_picture.h"
#include "shell/undo.h"
#include "shell/views.h"
#include "support/matchers.h"
#include "support/sample_models.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using testing::ElementsAre;
using testing::Pointwise;

constexpr int kFront = 1;
constexpr const char* kTools = "モーション";
constexpr const char* kTimeline = "キーフレーム";
constexpr float kCos30 = 0.8660254f;

MATCHER(AreNear, "") {
    return ManhattanDistance(std::get<0>(arg), std::get<1>(arg)) < 1e-3f;
}

// A tube from y = 0 to 8 with a bone at its foot, one at its middle and one at its top, at ten pixels to a
// unit in the flat views.
class Motions : public Scenario {
protected:
    void SetUp() override {
        Scenario::SetUp();
        EnterEditor("３Ｄモデル", "ボーン");
        Open(CylinderModel());
        for (View& view : std::span(Views().views).subspan(kFront)) {
            view.pan = {0, 4, 0};
            view.zoom = 0.25f;
        }
        Rest();
        PickRow(NodeListControl::LIST, 1);
        for (int bone = 2; bone <= 3; ++bone) {
            Click(NodeListControl::ADD);
            Rest();
            Drag(MouseButton::LEFT, {50, 100}, {50, 60}, "Front");
        }
    }

    static PolyModel& Model() { return *CurrentPolyModel(); }
    static Point InFront(float x, float y) { return OrthoToScreen(Views().views[kFront], {x, y, 0}); }
    static Point OnTimeline(int frame) { return {kTimelineNamesWidth + frame * 10 / 4 + 1, 20}; }

    // The pick follows the cursor while the button is held.
    void SelectBoneAt(float y) {
        PressMouse(MouseButton::RIGHT, InFront(0, y), "Front");
        Pass();
        ReleaseMouse(MouseButton::RIGHT, InFront(0, y), "Front");
        Rest();
    }

    void Scrub(int frame) {
        ClickMouse(MouseButton::LEFT, OnTimeline(frame), kTimeline);
        Rest();
    }

    // The vertices of the tube's front edge, from the foot up: each band has its own two.
    static std::vector<Vec3> FrontEdge(const std::vector<Vec3>& positions) {
        std::vector<Vec3> edge;
        for (int band = 0; band < 4; ++band) {
            const int face = band * 8;
            edge.push_back(positions[Model().faces[face].corners[0].vertex]);
            edge.push_back(positions[Model().faces[face].corners[1].vertex]);
        }
        return edge;
    }
};

// The skinned front edge when the middle bone at (0, 4) turns by 30 degrees to the right, taking the top bone
// with it, and the band at y = 4 is shared half and half between the foot and the middle bones.
std::vector<Vec3> BentFrontEdge() {
    const auto turned = [](float y) { return Vec3{(y - 4) * 0.5f, 4 + (y - 4) * kCos30, 1}; };
    const Vec3 half = (Vec3{0, 4, 1} + turned(4)) * 0.5f;
    return {{0, 0, 1}, {0, 2, 1}, {0, 2, 1}, half, half, turned(6), turned(6), turned(8)};
}

TEST_F(Motions, ABendIsKeyedWithARingPlayedSavedAndReopened) {
    EXPECT_THAT(Model().bones[3].rest.position, IsAt(0, 4, 0));
    EXPECT_EQ(Model().bones[3].parent, 2);

    // The band at y = 4, which the foot bone took, is shared with the middle bone.
    ChooseSubMode("ウエイト");
    Drag(MouseButton::LEFT, InFront(-2, 4.5f), InFront(2, 3.5f), "Front");
    EXPECT_EQ(Selection().vertices.count(), 32u);
    Type(WeightControl::BONE_A, "1");
    Type(WeightControl::BONE_B, "2");
    Type(WeightControl::WEIGHT, "0.5");
    Click(WeightControl::APPLY);

    ChooseSubMode("モーション");
    EXPECT_TRUE(IsChecked("子供も影響を受ける", kTools));
    // Every bone has its key at frame 0 already.
    std::vector<PolyModelContent> history{Model()};
    Scrub(30);
    SelectBoneAt(0);
    EXPECT_EQ(Context().selectedBone, 1);
    Click("キー作成", kTools);
    history.push_back(Model());
    EXPECT_EQ(UndoLabels().back(), "キー 作成 ( モーション )");
    EXPECT_EQ(CountOf(Model().bones[1].tracks[0]), 2);

    // A drag to the right on the blue ring turns the middle bone about Z; its child gets a key to follow.
    SelectBoneAt(4);
    EXPECT_EQ(Context().selectedBone, 2);
    const Image screen = Look();
    const Vec3 onRing = Projector(GetCamera(), screen.size)(Vec3{1.5f, 5.5f, 0});
    const Point ring{TruncateToInt(onRing.x), TruncateToInt(onRing.y)};
    MoveMouse(ring);
    Rest();
    Drag(MouseButton::LEFT, ring, {ring.x + 100, ring.y});
    history.push_back(Model());
    EXPECT_EQ(UndoLabels().back(), "回転 ( モーション )");
    ASSERT_EQ(CountOf(Model().bones[3].tracks[0]), 2);
    EXPECT_EQ(Model().bones[3].tracks[0][1].frame, 30);
    Rest();
    EXPECT_THAT(FrontEdge(Model().skin.positions), Pointwise(AreNear(), BentFrontEdge()));

    // The top bone's turned key goes to frame 40 and back again; each change of the track is a step.
    SelectBoneAt(8);
    Click("コピー", kTools);
    Scrub(40);
    for (const char* button : {"貼り付け", "カット", "貼り付け", "消去"}) {
        Click(button, kTools);
        history.push_back(Model());
    }
    const std::vector<std::string> labels = UndoLabels();
    EXPECT_THAT(std::vector(labels.end() - 4, labels.end()),
                ElementsAre("キー ペースト ( モーション )", "キー カット ( モーション )",
                            "キー ペースト ( モーション )", "キー 消去 ( モーション )"));
    EXPECT_EQ(CountOf(Model().bones[3].tracks[0]), 2);

    // Halfway, the top is halfway turned; the foot never moves.
    Scrub(15);
    EXPECT_EQ(Model().playhead.frame, 15);
    const Vec3 top = FrontEdge(Model().skin.positions).back();
    EXPECT_GT(top.x, 0.5f);
    EXPECT_LT(top.x, 2.0f);
    EXPECT_THAT(FrontEdge(Model().skin.positions).front(), IsAt(0, 0, 1));

    Click("再生(A)", kTools);
    Pass(5);
    const Image early = Look();
    Pass(20);
    EXPECT_NE(Look(), early);
    Click("停止(A)", kTools);
    EXPECT_EQ(Model().playhead.frame, 15);

    for (int step = CountOf(history) - 2; step >= 0; --step) {
        PressKey(Key::U);
        EXPECT_TRUE(history[step] == Model()) << "back to " << step;
    }
    for (int step = 1; step < CountOf(history); ++step) {
        PressKey(Key::I);
        EXPECT_TRUE(history[step] == Model()) << "on to " << step;
    }

    const std::vector<PolyBone> bones = Model().bones;
    FileMenu("　保存　  ( QZP )", folder / "曲げ.QZP");
    ChooseMenu({"ファイル", "新規作成"});
    FileMenu("読み込み ( QZP )", folder / "曲げ.QZP");
    Scrub(30);
    EXPECT_EQ(Model().bones, bones);
    EXPECT_THAT(FrontEdge(Model().skin.positions), Pointwise(AreNear(), BentFrontEdge()));
}

TEST_F(Motions, MotionsAreCopiedFrozenAndMovedByQzm) {
    // A bent tube of two bones, in a file of its own.
    PolyModel bent = CylinderModel();
    bent.bones.resize(3);
    bent.bones[2] = {.parent = 1, .rest = {.position = {0, 4, 0}}};
    const Quaternion turn = NormalizeQuaternion({0, 0, -0.2588190f, 0.9659258f});
    bent.bones[2].tracks.Edit(0) = {{0, {}}, {30, {.rotation = turn}}};
    bent.motions[0].length = 40;
    const Path source = folder.Put("元.QZP", *WriteQzp(bent));

    ChooseSubMode("モーション");
    const PolyModelContent before = Model();
    boxes->AnswerPath(source);
    ChooseMenu({"モーションデータをコピーする"});
    Rest();
    EXPECT_EQ(Model().bones, bent.bones);
    EXPECT_EQ(Model().motions, bent.motions);
    EXPECT_EQ(Model().positions, before.positions);
    // Each vertex takes the weight of the file's vertex nearest to it, and keeps it.
    EXPECT_EQ(Model().weights[Model().faces[24].corners[1].vertex], (VertexWeight{2, 0, 1.0f, false}));
    EXPECT_EQ(UndoLabels().back(), "モーションデータ読み込み");
    PressKey(Key::U);
    EXPECT_TRUE(Model() == before);
    PressKey(Key::I);
    EXPECT_EQ(Model().bones, bent.bones);

    // Frozen at frame 30, the bent shape becomes the rest shape, and the selected bone keeps its first key.
    Scrub(30);
    SelectBoneAt(4);
    const std::vector<Vec3> posed = Model().skin.positions;
    boxes->AnswerNo();
    ChooseMenu({"フリーズ"});
    EXPECT_EQ(Model().positions, before.positions);
    boxes->AnswerYes();
    ChooseMenu({"フリーズ"});
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kFreezeQuestion, kFreezeQuestion));
    Rest();
    EXPECT_THAT(Model().positions, Pointwise(AreNear(), posed));
    EXPECT_EQ(Model().playhead.frame, 0);
    EXPECT_EQ(CountOf(Model().bones[2].tracks[0]), 1);

    // The motion list goes out to a QZM file and into a model that has none of it.
    PickRow(MotionListControl::MOTIONS, 0, "モーションリスト");
    Type(MotionListControl::NAME, "歩く", "モーションリスト");
    Type(MotionListControl::LENGTH, "0", "モーションリスト");
    Click(MotionListControl::ADD, "モーションリスト");
    Rest();
    const std::vector<MotionInfo> motions = Model().motions;
    ASSERT_EQ(CountOf(motions), 2);
    FileCommand(Command::SAVE_QZM, folder / "動き.QZM");
    boxes->AnswerYes();
    ChooseMenu({"ファイル", "新規作成"});
    Rest();
    EXPECT_EQ(CountOf(Model().motions), 1);
    FileCommand(Command::OPEN_QZM, folder / "動き.QZM");
    Rest();
    EXPECT_EQ(Model().motions, motions);
    EXPECT_THAT(Rows(MotionListControl::MOTIONS, "モーションリスト"),
                ElementsAre(" 0 : 0 ～  0  歩く", " 1 : 0 ～ 60  "));

    // A motion of no length plays without moving or failing.
    Click("再生(A)", kTools);
    Pass(10);
    EXPECT_EQ(Model().playhead.frame, 0);
    Click("停止(A)", kTools);
}

TEST_F(Motions, TheWheelStepsBetweenKeysAndF8TakesThemBackToRest) {
    ChooseSubMode("モーション");
    SelectBoneAt(4);
    const Transform3D turned{.rotation = NormalizeQuaternion({0, 0, 0.5f, 1})};
    Model().bones[2].tracks.Edit(0) = {{0, {}}, {30, turned}, {50, {.position = {1, 0, 0}}}};
    Model().bones[3].tracks.Edit(0) = {{0, {}}, {50, turned}};
    Scrub(40);

    // Forward goes to the selected bone's key before the playhead, back to the one after it, in the views
    // and over the timeline alike; the fields show the key that is reached.
    const struct {
        double notches;
        const char* where;
        int frame;
    } kTurns[] = {{1, nullptr, 30},  {1, kTimeline, 0},   {1, nullptr, 0},
                  {-1, nullptr, 30}, {-1, kTimeline, 50}, {-1, nullptr, 50}};
    for (const auto& turn : kTurns) {
        TurnWheel(turn.notches, turn.where ? Where(turn.where) : Where());
        Rest();
        EXPECT_EQ(Model().playhead.frame, turn.frame) << turn.notches << " after " << turn.frame;
    }
    EXPECT_EQ(Text(MotionTool::X, kTools), "1.000");

    // F8 takes every key at the playhead back to rest, and records no step.
    const std::vector<std::string> labels = UndoLabels();
    PressKey(Key::F8);
    Rest();
    EXPECT_EQ(Model().bones[2].tracks[0][2], (BoneKey3D{50, {}}));
    EXPECT_EQ(Model().bones[3].tracks[0][1], (BoneKey3D{50, {}}));
    EXPECT_EQ(Model().bones[2].tracks[0][1], (BoneKey3D{30, turned}));
    EXPECT_EQ(Text(MotionTool::X, kTools), "0.000");
    EXPECT_EQ(UndoLabels(), labels);
}

// The middle bone's row is the third, two indents in; its box ends a pixel short of the next indent.
TEST_F(Motions, ARowFoldsByAPressOnItsBoxAlone) {
    ChooseSubMode("モーション");
    const struct {
        int x;
        bool open;
    } kPresses[] = {{33, true}, {34, false}, {46, true}, {47, true}, {48, true}};
    for (const auto& press : kPresses) {
        ClickMouse(MouseButton::LEFT, {press.x, kTimelineHeaderHeight + 2 * kTimelineRowHeight + 10},
                   kTimeline);
        Rest();
        EXPECT_EQ(Model().outlineOpen[2], press.open) << press.x;
        EXPECT_EQ(Context().selectedBone, 2);
    }
}

TEST_F(Motions, KeysAreRefusedOnAFullTrackAndPastedOnlyAfterACopy) {
    ChooseSubMode("モーション");
    SelectBoneAt(4);
    Scrub(10);
    const KeyTrack<BoneKey3D> before = Model().bones[2].tracks[0];
    Click("貼り付け", kTools);
    EXPECT_EQ(Model().bones[2].tracks[0], before);

    KeyTrack<BoneKey3D>& track = Model().bones[2].tracks.Edit(0);
    track.clear();
    for (int key = 0; key < kMaxKeys; ++key)
        track.push_back({key * 20, {.position = {0, 1, 0}}});
    const KeyTrack<BoneKey3D> full = track;
    boxes->AnswerOk();
    Click("キー作成", kTools);
    Click("コピー", kTools);
    boxes->AnswerOk();
    Click("貼り付け", kTools);
    EXPECT_THAT(boxes->TakeMessages(),
                ElementsAre(Format(kTrackIsFull, kMaxKeys), Format(kTrackIsFull, kMaxKeys)));
    EXPECT_EQ(Model().bones[2].tracks[0], full);

    // A key dragged in the timeline past the next one stays in order.
    Scrub(20);
    PressMouse(MouseButton::MIDDLE, OnTimeline(20), kTimeline);
    MoveMouse(OnTimeline(70), kTimeline);
    ReleaseMouse(MouseButton::MIDDLE, OnTimeline(70), kTimeline);
    Rest();
    std::vector<int> frames;
    for (const BoneKey3D& key : Model().bones[2].tracks[0])
        frames.push_back(key.frame);
    EXPECT_TRUE(std::ranges::is_sorted(frames));
    EXPECT_EQ(CountOf(frames), kMaxKeys);

    // The sound list shows the model's sounds, takes a WAV file's name, and stops at a hundred.
    ChooseMenu({"効果音 一覧"});
    Rest();
    EXPECT_THAT(Rows(SoundListControl::SOUNDS, "効果音 一覧"), ElementsAre(" 0 : なし"));
    boxes->AnswerPath(folder.Put("鐘.WAV", ""));
    Click(SoundListControl::ADD, "効果音 一覧");
    Rest();
    EXPECT_THAT(Rows(SoundListControl::SOUNDS, "効果音 一覧"), ElementsAre(" 0 : なし", " 1 : 鐘.WAV"));
    Model().sounds.resize(kMaxSounds, "鐘.WAV");
    boxes->AnswerOk();
    Click(SoundListControl::ADD, "効果音 一覧");
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kSoundListIsFull));
    EXPECT_EQ(CountOf(Model().sounds), kMaxSounds);
}

using NewBones = Scenario;

// Lines are smoothed and blend with what they cross, but a ring's own channel (0 red, 1 green, 2 blue) stands
// out all the same.
bool ShowsChannelNear(const Image& screen, Point at, int channel) {
    constexpr int kLeast = 160;
    constexpr int kAboveOthers = 64;
    for (int y = std::max(at.y - 1, 0); y <= std::min(at.y + 1, screen.size.height - 1); ++y) {
        for (int x = std::max(at.x - 1, 0); x <= std::min(at.x + 1, screen.size.width - 1); ++x) {
            const Rgba color = screen.At(x, y);
            const std::array<int, 3> channels{color.r, color.g, color.b};
            bool standsOut = channels[channel] >= kLeast;
            for (int other = 0; other < CountOf(channels); ++other)
                standsOut &= other == channel || channels[other] + kAboveOthers <= channels[channel];
            if (standsOut)
                return true;
        }
    }
    return false;
}

// A new model's bones stand at the floor's centre, low in the main view. Each of the three rings round bone
// 1's joint there is in sight all the way round, and a drag from its lowest point turns the bone.
TEST_F(NewBones, TheRingsRoundAJointAtTheFloorsCentreAreInSightOnEveryScreen) {
    EnterEditor("３Ｄモデル", "モデリング");
    Click(ModelingControl::CUBE, "モデリング");
    ChooseSubMode("ボーン");
    Click(NodeListControl::ADD);
    ChooseSubMode("モーション");
    ClickMouse(MouseButton::LEFT, {kTimelineNamesWidth - 10, kTimelineHeaderHeight + kTimelineRowHeight + 10},
               kTimeline);
    MoveMouse({2, 2});
    ASSERT_EQ(Context().selectedBone, 1);
    const Vec3 joint = GetPosedPolyBonePosition(*CurrentPolyModel(), 1);
    ASSERT_THAT(joint, IsAt(0, 0, 0));

    // Each ring is a circle of sixteen steps, of radius 1.5 times the square root of 2; the middle of each
    // step is tried, clear of the corners that two rings share.
    const Image screen = Look();
    const Projector project(GetCamera(), screen.size);
    const auto pointOf = [&](int ring, int step) {
        const float angle = -static_cast<float>(step) * 6.2831855f / 16;
        const float a = 1.5f * (std::cos(angle) + std::sin(angle));
        const float b = 1.5f * (std::cos(angle) - std::sin(angle));
        const std::array<Vec3, 3> offsets{{{a, 0, b}, {0, a, b}, {a, b, 0}}};
        const Vec3 at = project(joint + offsets[ring]);
        return Point{TruncateToInt(at.x), TruncateToInt(at.y)};
    };
    Point lowest;
    for (int ring = 0; ring < 3; ++ring) {
        for (int step = 1; step <= 16; ++step) {
            const Point from = pointOf(ring, step - 1);
            const Point to = pointOf(ring, step);
            const Point middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
            EXPECT_TRUE(ShowsChannelNear(screen, middle, ring))
                << "ring " << ring << " at step " << step << ", " << middle.x << ", " << middle.y;
            lowest = to.y > lowest.y ? to : lowest;
        }
    }

    MoveMouse(lowest);
    Rest();
    Drag(MouseButton::LEFT, lowest, {lowest.x + 60, lowest.y});
    Rest();
    ASSERT_EQ(CountOf(CurrentPolyModel()->bones[1].tracks[0]), 1);
    EXPECT_NE(CurrentPolyModel()->bones[1].tracks[0][0].value.rotation, Quaternion{});
}

}  // namespace
}  // namespace qz
