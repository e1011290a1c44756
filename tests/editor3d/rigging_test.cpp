/*
 * Checks bones and vertex weights through the bone list, the weight panel and drags in the views.
 * The fixture opens one square under fixed view settings, so a drag in pixels converts to model
 * units by dividing by ten. Two of the tests collect a copy of the model after each step and hand
 * the copies to ExpectUndoToWalkThrough, which ties the undo steps to the edits one for one.
 */
#include "resources/rigging.h"

#include "resources/node_list.h"
#include "shell/undo.h"
#include "shell/views.h"
#include "support/pixels.h"
#include "support/sample_models.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using enum NodeListControl;
using testing::ElementsAre;

constexpr int kFront = 1;
constexpr Rgba kSelectedYellow{255, 255, 0};

class Rigging : public Scenario {
protected:
    // A square from (-4, 0) to (4, 8) with automatic weights, at ten pixels to a unit in the flat views.
    void SetUp() override {
        Scenario::SetUp();
        EnterEditor("３Ｄモデル", "ボーン");
        PolyModel model = SquareModel({0, 4, 0}, 8);
        std::ranges::fill(model.weights, VertexWeight{});
        Open(model);
        for (View& view : std::span(Views().views).subspan(kFront)) {
            view.pan = {0, 4, 0};
            view.zoom = 0.25f;
        }
        Rest();
    }

    static PolyModel& Model() { return *CurrentPolyModel(); }
    static Point InFront(float x, float y) { return OrthoToScreen(Views().views[kFront], {x, y, 0}); }

    void AddBone() {
        Click(ADD);
        Rest();
    }

    std::vector<std::string> DeleteBone(int messageCount) {
        for (int message = 0; message < messageCount; ++message)
            boxes->AnswerOk();
        Click(REMOVE);
        Rest();
        return boxes->TakeMessages();
    }

    static std::vector<int> BonesOfVertices() {
        std::vector<int> bones;
        for (const VertexWeight& weight : Model().weights)
            bones.push_back(weight.boneA);
        return bones;
    }

    void ExpectUndoToWalkThrough(const std::vector<PolyModelContent>& history) {
        Rest();
        for (int step = CountOf(history) - 2; step >= 0; --step) {
            PressKey(Key::U);
            EXPECT_TRUE(history[step] == Model()) << "back to " << step;
        }
        for (int step = 1; step < CountOf(history); ++step) {
            PressKey(Key::I);
            EXPECT_TRUE(history[step] == Model()) << "on to " << step;
        }
    }
};

TEST_F(Rigging, TheListAddsNamesReparentsAndDeletesBones) {
    PickRow(LIST, 1);
    AddBone();
    AddBone();
    Type(NAME, "手");
    PickRow(PARENT, 1);
    // A refresh between the input and APPLY must not put the old name and parent back into the
    // fields.
    RefreshModePanels();
    Click(APPLY);
    Rest();
    EXPECT_THAT(Rows(LIST), ElementsAre(" 0  親ボーン", " 1  ボーン", " 2  ボーン ( 1 )", " 3  手 ( 1 )"));
    EXPECT_EQ(Text(BoneListControl::NUMBER), "ボーンNo.3");

    // The name is taken although the parent is refused.
    PickRow(TREE, 2);
    EXPECT_THAT(SelectedRows(LIST), ElementsAre(2));
    Type(NAME, "腕");
    PickRow(PARENT, 3);
    boxes->AnswerOk();
    Click(APPLY);
    Rest();
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(kParentMustComeFirst));
    EXPECT_EQ(Rows(LIST)[2], " 2  腕 ( 1 )");
    EXPECT_THAT(SelectedRows(PARENT), ElementsAre(1));

    // Bone 3 moves up to number 2 and becomes the one shown, so NAME reads its name next.
    EXPECT_THAT(DeleteBone(1), ElementsAre("開発中です。"));
    EXPECT_THAT(Rows(TREE), ElementsAre(" 0  親ボーン", " 1  ボーン", " 2  手"));
    EXPECT_EQ(Text(NAME), "手");
    PickRow(LIST, 0);
    EXPECT_THAT(DeleteBone(2), ElementsAre("開発中です。", "親ボーンは、消去できません。"));

    // Bones 0 to 2 are left, so the next number is 3. The loop runs up to kMaxBones inclusive, one
    // click more than there is room for, and that last click must change neither the count nor the
    // selection.
    for (int bone = 3; bone <= kMaxBones; ++bone)
        Click(ADD);
    EXPECT_EQ(CountOf(Model().bones), kMaxBones);
    EXPECT_EQ(Context().selectedBone, kMaxBones - 1);
}

TEST_F(Rigging, DragsMoveTheSelectedBonesAndUndoTakesBackEachStep) {
    std::vector<PolyModelContent> history{Model()};
    AddBone();
    history.push_back(Model());
    // 70 pixels up take bone 2 from y 0 to y 7. The automatic weights follow: the upper vertices
    // at y 8 go over to bone 2, and the lower ones at y 0 stay with bone 1.
    Drag(MouseButton::LEFT, {50, 100}, {50, 30}, "Front");
    history.push_back(Model());
    EXPECT_THAT(BonesOfVertices(), ElementsAre(1, 2, 2, 1));

    AddRowToSelection(LIST, 1);
    // Both bones move together from here. The Top drag adds 2 to x and 1 to z, the Side drag takes
    // 3 from z, which leaves x at 2 and z at -2. The drag in the main view is an undo step too,
    // but keeps the rest positions.
    Drag(MouseButton::LEFT, {50, 50}, {70, 40}, "Top");
    history.push_back(Model());
    Rest();
    Drag(MouseButton::LEFT, {50, 50}, {20, 50}, "Side");
    history.push_back(Model());
    Drag(MouseButton::LEFT, {900, 50}, {950, 90});
    history.push_back(Model());
    EXPECT_THAT(Model().bones[1].rest.position, IsAt(2, 0, -2));
    EXPECT_THAT(Model().bones[2].rest.position, IsAt(2, 7, -2));

    // A key that moves the bone elsewhere does not matter: the pick goes by the mark that is shown.
    Model().bones[2].tracks.Edit(0)[0].value.position = {0, -50, 0};
    Rest();
    ClickMouse(MouseButton::RIGHT, InFront(3, 6), "Front");
    // Takes the key out again, as the copies in history were made without it.
    Model().bones[2].tracks = {};
    const Point mark = InFront(2, 7);
    EXPECT_EQ(Look("Front").At(mark.x - 4, mark.y - 4), kSelectedYellow);
    EXPECT_THAT(SelectedRows(LIST), ElementsAre(2));
    EXPECT_EQ(Text(BoneListControl::Y), "7.000");

    for (int bone = 2; bone > 0; --bone) {
        DeleteBone(1);
        history.push_back(Model());
    }
    ExpectUndoToWalkThrough(history);
    EXPECT_EQ(UndoLabels().back(), "ボーン消去");

    PressKey(Key::RIGHT, "Front");
    EXPECT_THAT(Views().views[kFront].pan, IsAt(8, 4));
    ChooseSubMode("テクスチャ");
    EXPECT_FALSE(IsOpen("ボーン一覧"));
    EXPECT_NE(Model().displayMode, DisplayMode::WEIGHTS);
}

TEST_F(Rigging, TypedWeightsGoToTheVerticesInTheBand) {
    AddBone();
    Drag(MouseButton::LEFT, {50, 100}, {50, 30}, "Front");
    Selection().vertices.set(0);
    ChooseSubMode("ウエイト");
    std::vector<PolyModelContent> history{Model()};
    const auto apply = [&](const char* boneA, const char* boneB, const char* weight) {
        Type(WeightControl::BONE_A, boneA);
        Type(WeightControl::BONE_B, boneB);
        Type(WeightControl::WEIGHT, weight);
        Click(WeightControl::APPLY);
        history.push_back(Model());
        return Model().weights[1];
    };
    EXPECT_EQ(Text(WeightControl::WEIGHT), "1.0");

    // The band's edge passes through the lower vertices, and the right one is let go again.
    Drag(MouseButton::LEFT, InFront(-6, 9), InFront(6, 0), "Front");
    // The left band took the upper vertices 1 and 2, and dropped vertex 0 that was selected
    // beforehand; this one lets go of vertex 2. A right drag does not pick a bone, as a right
    // click does, so bone 2 stays selected.
    Drag(MouseButton::RIGHT, InFront(6, 9), InFront(0, 0), "Front");
    EXPECT_EQ(Selection().vertices.count(), 1u);
    EXPECT_EQ(Context().selectedBone, 2);
    const Point vertex = InFront(-4, 8);
    EXPECT_EQ(Look("Front").At(vertex.x - 3, vertex.y - 1), kSelectedYellow);

    // Bone numbers are cut to whole ones and held to the bones there are, 0 to 2: 1.9 gives 1,
    // 1e30 gives 2 and -7 gives 0. A weight of nan becomes 0. Bone fields without a number return
    // the vertex to its automatic weight, whatever the weight field says.
    EXPECT_EQ(apply("1.9", "2", "0.25"), (VertexWeight{1, 2, 0.25f, false}));
    EXPECT_EQ(apply("1e30", "-7", "nan"), (VertexWeight{2, 0, 0.0f, false}));
    EXPECT_EQ(apply("", "x", "0.5"), (VertexWeight{2, 0, 1.0f, true}));
    ExpectUndoToWalkThrough(history);

    // The root and bone 1 are equally near.
    ClickMouse(MouseButton::RIGHT, InFront(1, 1), "Front");
    EXPECT_EQ(Context().selectedBone, 1);
}

}  // namespace
}  // namespace qz
