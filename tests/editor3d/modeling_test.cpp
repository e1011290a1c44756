/*
 * Drives the 3D modelling editor through its windows with mouse, keys and typed fields, then reads
 * the model, the selection, the tool state and the undo labels to see what came of it. The fixture
 * starts each test on one square face in flat views of known scale, so that world points turn into
 * mouse positions and results can be worked out by hand. Some tests also set the model or the
 * selection directly, as both are shared state that the editor reads. Answers to message boxes are
 * queued before the action that opens the box, and the messages are collected afterwards.
 */
#include "editor3d/modeling/modeling_tools.h"
#include "model/normals.h"
#include "resources/messages.h"
#include "resources/modeling_3d.h"
#include "shell/editor_tools.h"
#include "shell/folders.h"
#include "shell/modes.h"
#include "shell/settings.h"
#include "shell/undo.h"
#include "shell/views.h"
#include "support/matchers.h"
#include "support/sample_models.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

using enum ModelingControl;
using testing::ElementsAre;

// Index of the front view in Views().views. The flat views start here, in the order front, top,
// side; the view before them is the one in perspective.
constexpr int kFront = 1;
// Titles by which the helpers find the two windows that modelling mode opens.
constexpr const char* kPalette = "モデリング";
constexpr const char* kCoordinates = "数値入力 ( 座標用 )";

class Modeling : public Scenario {
protected:
    // The square from (-4, 0) to (4, 8), at ten pixels to a unit in the flat views, which look at (0, 4).
    void SetUp() override {
        Scenario::SetUp();
        EnterEditor("３Ｄモデル", "モデリング");
        // The corners run clockwise from the lower left: 0 at (-4, 0), 1 at (-4, 8), 2 at (4, 8)
        // and 3 at (4, 0). The tests refer to them by these numbers.
        Open(SquareModel({0, 4, 0}, 8));
        // Starting at kFront leaves the perspective view as it is. The mouse positions in the
        // tests hold only for this pan and zoom.
        for (View& view : std::span(Views().views).subspan(kFront)) {
            view.pan = {0, 4, 0};
            view.zoom = 0.25f;
        }
        Rest();
    }

    // Looked up afresh at each call, since choosing another layer changes which model is current.
    static PolyModel& Model() { return *CurrentPolyModel(); }
    static Point InFront(float x, float y) { return OrthoToScreen(Views().views[kFront], {x, y, 0}); }
    // Reads the label at the current step, not simply the last in the list. With an empty history,
    // at() throws instead of reading out of range.
    static std::string LastStep() { return UndoLabels().at(CurrentUndoStep()); }

    // Takes world coordinates in the plane z = 0. At ten pixels to a unit, a drag from (1, 1) to
    // (3, 2) goes 20 pixels right and 10 up.
    void DragInFront(Vec2 from, Vec2 to) {
        Drag(MouseButton::LEFT, InFront(from.x, from.y), InFront(to.x, to.y), "Front");
        Rest();
    }

    void ClickInFront(MouseButton button, float x, float y) {
        ClickMouse(button, InFront(x, y), "Front");
        Rest();
    }
};

TEST_F(Modeling, ToolsDragTheSelectionAndEachDragIsOneStep) {
    Click(SELECT_ALL, kPalette);
    PressKey(Key::T);
    // The copy keeps only the PolyModelContent part of the model, which is what undo and redo are
    // compared on below.
    const PolyModelContent before = Model();
    DragInFront({1, 1}, {3, 2});
    // The drag is (2, 1) in world units, so corner 0 goes from (-4, 0) to (-2, 1), and the others
    // shift alike.
    EXPECT_THAT(Model().positions, ElementsAre(IsAt(-2, 1), IsAt(-2, 9), IsAt(6, 9), IsAt(6, 1)));
    EXPECT_EQ(LastStep(), "移動 ( モデリング )");
    const PolyModelContent after = Model();
    PressKey(Key::U);
    EXPECT_EQ(static_cast<PolyModelContent&>(Model()), before);
    PressKey(Key::I);
    EXPECT_EQ(static_cast<PolyModelContent&>(Model()), after);

    // A quarter turn about the press, at half a degree for each pixel up or to the left.
    PressKey(Key::R);
    DragInFront({4.5f, 5.5f}, {-4.5f, -3.5f});
    // Corner 0 was at (-2, 1), which is (-6.5, -4.5) from the press. A quarter turn
    // counterclockwise makes that (4.5, -6.5), and adding the press at (4.5, 5.5) gives (9, -1).
    EXPECT_THAT(Model().positions[0], IsAt(9, -1));
    EXPECT_EQ(LastStep(), "回転 ( モデリング )");

    PressKey(Key::G);
    const Vec3 unscaled = Model().positions[2];
    DragInFront({1, 1}, {2, 1});
    EXPECT_THAT(Model().positions[2], IsAt(1 + (unscaled.x - 1) * 1.0125f * 1.0125f, unscaled.y));
    EXPECT_EQ(LastStep(), "拡大 ( モデリング )");

    // A turn in perspective does nothing, and is still a step.
    PressKey(Key::R);
    const PolyModelContent unturned = Model();
    Drag(MouseButton::LEFT, {300, 300}, {340, 300});
    Rest();
    EXPECT_EQ(static_cast<PolyModelContent&>(Model()), unturned);
    EXPECT_EQ(LastStep(), "回転 ( モデリング )");
    // Four of the six are the drags so far: move, turn, scale and the turn that did nothing. The
    // undo and redo in between added none.
    EXPECT_EQ(CountOf(UndoLabels()), 6);

    PressKey(Key::T);
    // The same drag that turned nothing does move the selection in perspective, to the right along
    // with the mouse.
    Drag(MouseButton::LEFT, {300, 300}, {340, 300});
    Rest();
    EXPECT_GT(Model().positions[0].x, unturned.positions[0].x);
}

TEST_F(Modeling, FreeCreationMakesAPointATriangleAndAQuad) {
    Click(FREE_CREATION, kPalette);
    // A middle click adds its point and ends the face at once, so a single one makes a face of one
    // corner. The square holds face 0 and positions 0 to 3, hence face 1 and position 4.
    ClickInFront(MouseButton::MIDDLE, 1, 2);
    ASSERT_EQ(CountOf(Model().faces), 2);
    EXPECT_EQ(Model().faces[1].cornerCount, 1);
    EXPECT_THAT(Model().positions[4], IsAt(1, 2));
    EXPECT_EQ(LastStep(), "自由作成:1 ( モデリング )");
    // Taken after the first created face, whose white entry may be new; the later faces must add
    // no more.
    const int colors = CountOf(Model().colors);

    for (const Vec2 point : {Vec2{1, 1}, Vec2{3, 1}})
        ClickInFront(MouseButton::LEFT, point.x, point.y);
    // Two left clicks and this one make three corners, at positions 5 to 7.
    ClickInFront(MouseButton::MIDDLE, 3, 3);
    ASSERT_EQ(CountOf(Model().faces), 3);
    EXPECT_EQ(Model().faces[2].cornerCount, 3);
    EXPECT_THAT(std::span(Model().positions).subspan(5), ElementsAre(IsAt(1, 1), IsAt(3, 1), IsAt(3, 3)));
    EXPECT_TRUE(Selection().faces[2]);

    // The fourth point finishes it; a right click drops what was begun.
    ClickInFront(MouseButton::LEFT, 2, 2);
    ClickInFront(MouseButton::RIGHT, 2, 2);
    // Without the right click before it, the point at (2, 2) would count as the first corner, and
    // the face would end at (-3, 3) instead of (-3, 1).
    for (const Vec2 point : {Vec2{-1, 1}, Vec2{-1, 3}, Vec2{-3, 3}, Vec2{-3, 1}})
        ClickInFront(MouseButton::LEFT, point.x, point.y);
    ASSERT_EQ(CountOf(Model().faces), 4);
    EXPECT_EQ(Model().faces[3].cornerCount, 4);
    EXPECT_THAT(Model().positions.back(), IsAt(-3, 1));
    // One white entry serves them all.
    EXPECT_EQ(CountOf(Model().colors), colors);
    EXPECT_EQ(Model().faces[3].corners[0].color, Model().faces[1].corners[0].color);
    EXPECT_EQ(Model().colors[Model().faces[1].corners[0].color], (Color{255, 255, 255, 255}));

    // Fills the list up to its limit with faces that are not live. The refusal below shows that
    // the limit goes by entries, not by live faces.
    Model().faces.resize(kMaxPolygons, PolyFace{.live = false});
    boxes->AnswerOk();
    ClickInFront(MouseButton::MIDDLE, 1, 2);
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(std::string(kModelIsFull)));
    EXPECT_EQ(CountOf(Model().faces), kMaxPolygons);
}

TEST_F(Modeling, KeysChooseToolsAndModesAndPanTheView) {
    Click(SELECT_ALL, kPalette);
    PressKey(Key::T);
    EXPECT_EQ(Tools().modeling, ModelingTool::MOVE);
    // A second press of the same key goes back to selecting, in the mode that was in use, and
    // keeps the selection.
    PressKey(Key::T);
    EXPECT_EQ(Tools().modeling, ModelingTool::SELECT_FACES);
    EXPECT_TRUE(Selection().faces[0]);
    PressKey(Key::G);
    Rest();
    EXPECT_TRUE(IsChecked(SCALE, kPalette));

    // Changing between face and vertex mode empties the selection and also drops the scale tool
    // for the selecting one.
    PressKey(Key::E);
    EXPECT_FALSE(Selection().faceSelectMode);
    EXPECT_TRUE(Selection().faces.none() && Selection().vertices.none());
    EXPECT_EQ(Tools().modeling, ModelingTool::SELECT_VERTICES);

    PressKey(Key::LEFT, "Front");
    PressKey(Key::UP, "Front");
    // Each press pans by 4 units, 40 pixels at this zoom: from (0, 4) to (-4, 8).
    EXPECT_THAT(Views().views[kFront].pan, IsAt(-4, 8));
    // Sent without naming the front view, the same key must leave that view's pan alone.
    PressKey(Key::LEFT);
    EXPECT_THAT(Views().views[kFront].pan, IsAt(-4, 8));

    // Back to face mode, where the selection starts empty, so that the next click selects the
    // whole square.
    PressKey(Key::E);
    Click(SELECT_ALL, kPalette);
    PressKey(Key::D);
    EXPECT_EQ(LiveFaceCount(Model()), 0);
    EXPECT_EQ(LastStep(), "消去 ( モデリング )");
}

TEST_F(Modeling, ThePaletteSetsModesOptionsAndFlagsAndCounts) {
    Rest();
    EXPECT_EQ(Text(VERTEX_COUNT, kPalette), "頂点数      4");
    EXPECT_EQ(Text(SELECTION_COUNT, kPalette), "面     0 /    1");
    for (const char* disabled : {"辺選択", "ポリゴン化", "頂点 No.???", "面 No.???"})
        EXPECT_FALSE(IsEnabled(disabled, kPalette)) << disabled;
    EXPECT_FALSE(IsEnabled("閉じる", kCoordinates));

    // The order of the rows matters: each click acts on the state that the row before it left.
    // Select all, for one, selects on its first click and clears on its second, and the inversion
    // then starts from nothing.
    const struct {
        ModelingControl control;
        std::function<bool()> holds;
    } clicks[] = {
        {SELECT_VERTICES, [] { return !Selection().faceSelectMode; }},
        {SELECT_ALL, [] { return Selection().vertices.count() == 4 && Selection().faces[0]; }},
        {SELECT_ALL, [] { return Selection().vertices.none() && Selection().faces.none(); }},
        {INVERT_SELECTION, [] { return Selection().vertices.count() == 4 && Selection().faces[0]; }},
        {SELECT_FACES, [] { return Selection().faceSelectMode && Selection().faces.none(); }},
        {MOVE, [] { return Tools().modeling == ModelingTool::MOVE; }},
        {ROTATE, [] { return Tools().modeling == ModelingTool::ROTATE; }},
        {SCALE, [] { return Tools().modeling == ModelingTool::SCALE; }},
        {NORMALS, [] { return Tools().axisMode == ModelingAxisMode::NORMALS; }},
        {GIZMO_AXIS, [] { return Tools().axisMode == ModelingAxisMode::GIZMO_AXIS; }},
        {VIEW_PLANE, [] { return Tools().axisMode == ModelingAxisMode::VIEW_PLANE; }},
        {NO_AUTO_SELECT, [] { return !Options().noAutoSelect; }},
        {SHOW_NORMALS, [] { return Options().showNormals; }},
        {LIGHTING, [] { return !Model().draw.lighting; }},
        {EDGES, [] { return Model().draw.outline; }},
        {VERTEX_COLORS, [] { return Model().draw.vertexColors; }},
    };
    for (const auto& click : clicks) {
        Click(click.control, kPalette);
        Rest();
        EXPECT_TRUE(click.holds()) << static_cast<int>(click.control);
    }
    EXPECT_TRUE(IsChecked(VERTEX_COLORS, kPalette));
    EXPECT_TRUE(IsChecked(VIEW_PLANE, kPalette));
    EXPECT_FALSE(IsChecked(LIGHTING, kPalette));
    // How the model is shown is no part of its history.
    EXPECT_EQ(CountOf(UndoLabels()), 2);
}

TEST_F(Modeling, ColoursAreClampedAndEnteredOnce) {
    Click(SELECT_ALL, kPalette);
    // Values above the range are cut to 255, and the field shows the cut value after the click.
    // Blue is not typed, and the colour expected below has it at 255.
    Type(RED, "300", kPalette);
    Type(GREEN, "0", kPalette);
    Click(APPLY_COLOR, kPalette);
    Click(APPLY_COLOR, kPalette);
    Rest();
    EXPECT_EQ(Text(RED, kPalette), "255");
    // Two clicks with the same colour leave one entry in the model's colour list, and the corners
    // refer to it by index.
    EXPECT_EQ(std::ranges::count(Model().colors, Color{255, 0, 255, 255}), 1);
    EXPECT_EQ(Model().faces[0].corners[2].color, CountOf(Model().colors) - 1);
    EXPECT_EQ(LastStep(), "決定ボタン ( モデリング )");

    const int steps = CountOf(UndoLabels());
    Type(BLUE, "-1", kPalette);
    Click(APPLY_COLOR, kPalette);
    EXPECT_EQ(CountOf(UndoLabels()), steps);

    boxes->AnswerColor({10, 20, 30});
    Click(CHOOSE_COLOR, kPalette);
    EXPECT_EQ(Text(GREEN, kPalette), "20");
    EXPECT_EQ(Model().colors.back(), (Color{10, 20, 30, 255}));
    EXPECT_EQ(LastStep(), "カラー ( モデリング )");
}

TEST_F(Modeling, TypedCoordinatesSetOnlyWhatIsGiven) {
    // A fifth vertex that no face uses. Weights are looked up by vertex number, so the new
    // position gets an entry there too.
    Model().positions.push_back({9, 9, 9});
    Model().weights.emplace_back();
    SetVertexSelectMode3D();
    Selection().vertices.set(0);
    Selection().vertices.set(4);
    Type(CoordinateControl::Y, "2.5", kCoordinates);
    Click(CoordinateControl::APPLY, kCoordinates);
    // Only y was typed, so corner 0 keeps its x of -4. Vertex 4 is selected as well but stays at
    // (9, 9, 9).
    EXPECT_THAT(Model().positions,
                ElementsAre(IsAt(-4, 2.5f), IsAt(-4, 8), IsAt(4, 8), IsAt(4, 0), IsAt(9, 9, 9)));
    EXPECT_EQ(LastStep(), "数値入力 ( モデリング )");
}

// A square low, near and to the left, and one high, far and to the right: apart in every flat view.
TEST_F(Modeling, ARightBandDeselectsInEveryFlatViewAndBothModes) {
    // Vertices 0 to 3 lie at x -4 to -2, y 1 to 3 and z -3; the added face has 4 to 7 at x 2 to 4,
    // y 5 to 7 and z 3.
    PolyModel model = SquareModel({-3, 2, -3}, 2);
    AddFace(model, {{2, 5, 3}, {2, 7, 3}, {4, 7, 3}, {4, 5, 3}});
    ComputePolyModelNormals(model);
    Open(model);
    const char* const views[] = {"Front", "Top", "Side"};
    for (const ModelingControl mode : {SELECT_VERTICES, SELECT_FACES}) {
        for (int view = kFront; view < kFront + 3; ++view) {
            SCOPED_TRACE(testing::Message() << views[view - kFront] << " " << static_cast<int>(mode));
            Click(mode, kPalette);
            Click(SELECT_ALL, kPalette);
            // Select all clears when everything is selected already, so the full count is made
            // sure of before the band takes anything away.
            ASSERT_EQ(Selection().vertices.count(), 8u);
            // Round the box that holds the far square alone.
            const View& shown = Views().views[view];
            // The same two space corners serve all three views, since each projection drops a
            // different axis and the squares are apart on all of them.
            Drag(MouseButton::RIGHT, OrthoToScreen(shown, {1, 4, 2}), OrthoToScreen(shown, {5, 8, 4}),
                 views[view - kFront]);
            Rest();
            for (int vertex = 0; vertex < 8; ++vertex)
                EXPECT_EQ(Selection().vertices[vertex], vertex < 4) << vertex;
            if (mode == SELECT_FACES) {
                EXPECT_TRUE(Selection().faces[0] && !Selection().faces[1]);
            }
        }
    }
}

// Three quads side by side, each in a group of its own.
TEST_F(Modeling, SplitPiecesStayInTheirGroupsThroughASave) {
    constexpr int kGroups = 3;
    PolyModel model;
    for (int group = 0; group < kGroups; ++group) {
        // Quads two wide at a step of three: x 0 to 2, 3 to 5 and 6 to 8. The gaps make a corner
        // that ended up in the wrong group fall outside its range.
        const float left = 3.0f * static_cast<float>(group);
        AddFace(model, {{left, 0, 0}, {left, 2, 0}, {left + 2, 2, 0}, {left + 2, 0, 0}}, group);
        if (group > 0)
            model.groups.push_back(NewPolyGroup(group));
    }
    ComputePolyModelNormals(model);
    Open(model);
    Click(SELECT_FACES, kPalette);
    Click(SELECT_ALL, kPalette);
    Click(SPLIT, kPalette);
    Rest();
    ASSERT_EQ(LiveFaceCount(Model()), 4 * kGroups);
    FileMenu("　保存　  ( QZP )", folder / "split.QZP");
    // Reading the file back replaces the model, so the checks below see what was saved and not
    // what was in memory.
    FileMenu("読み込み ( QZP )", folder / "split.QZP");

    std::array<int, kGroups> pieces{};
    for (const PolyFace& face : Model().faces) {
        if (!face.live)
            continue;
        // Has to stop the test here, because the group is the index into pieces on the next line.
        ASSERT_TRUE(face.group >= 0 && face.group < kGroups) << face.group;
        ++pieces[face.group];
        const float left = 3.0f * static_cast<float>(face.group);
        for (const PolyFaceCorner& corner : face.Corners()) {
            EXPECT_GE(Model().positions[corner.vertex].x, left) << face.group;
            EXPECT_LE(Model().positions[corner.vertex].x, left + 2) << face.group;
        }
    }
    EXPECT_THAT(pieces, testing::Each(4));
}

// As a person types it in a country that writes "1,5", whatever the program's locale makes of it.
TEST_F(Modeling, ADecimalCommaTypedIsADecimalPoint) {
    // Set before the restart so that the program starts up under it, and removed right after so
    // that later tests do not inherit it.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    Restart();
    unsetenv("LC_ALL");
    // The restart undoes what SetUp prepared, so the editor and the square are brought back. The
    // flat views need no setting, as nothing here is clicked in them.
    EnterEditor("３Ｄモデル", "モデリング");
    Open(SquareModel({0, 4, 0}, 8));
    SetVertexSelectMode3D();
    Selection().vertices.set(0);
    Selection().vertices.set(1);
    Type(CoordinateControl::X, "1,5", kCoordinates);
    Type(CoordinateControl::Y, " -0,25", kCoordinates);
    Click(CoordinateControl::APPLY, kCoordinates);
    EXPECT_THAT(Model().positions,
                ElementsAre(IsAt(1.5f, -0.25f), IsAt(1.5f, -0.25f), IsAt(4, 8), IsAt(4, 0)));
}

// These need the real edits.
TEST_F(Modeling, PrimitivesAreAddedSelectedAtTheLastFlatView) {
    Activate("Front");
    Click(CUBE, kPalette);
    Rest();
    // Six sides of the cube and the square that was there. The square stays face 0, so face 6 is
    // the last side.
    EXPECT_EQ(LiveFaceCount(Model()), 7);
    EXPECT_TRUE(Selection().faces[6]);
    EXPECT_EQ(Tools().modeling, ModelingTool::MOVE);
    EXPECT_EQ(LastStep(), "立方体 ( モデリング )");
    EXPECT_EQ(Folders().current, SystemFile(kPrimitiveFolder));
}

TEST_F(Modeling, ExtrudingHandsTheCapToTheMoveTool) {
    Click(SELECT_ALL, kPalette);
    Click(EXTRUDE, kPalette);
    Rest();
    // One quad gives a cap and a side for each of its four edges, 1 + 4 = 5.
    EXPECT_EQ(LiveFaceCount(Model()), 5);
    EXPECT_EQ(Tools().modeling, ModelingTool::MOVE);
    EXPECT_TRUE(IsChecked(MOVE, kPalette));
}

// An edit that finds nothing to change is still a step; one that cannot be done at all is none.
TEST_F(Modeling, EditsAreStepsUnlessTheyAreRefused) {
    // One button pressed in one mode, with the undo label it should leave and whether a message
    // box should open.
    struct Case {
        ModelingControl button;
        bool faceMode;
        std::string step;  // Empty: no step.
        bool message = false;
    };
    // Refusals come in two kinds: some leave neither a step nor a message, others show a message.
    const Case cases[] = {
        {DELETE_LEFT_HALF, false, "左半分消 ( モデリング )"},
        {FLIP, true, "反転 ( モデリング )"},
        {FLIP, false, ""},
        {BREAK, true, "面撤去 ( モデリング )"},
        {EXTRUDE, true, "面押出し ( モデリング )"},
        {EXTRUDE, false, ""},
        {ROTATE_COLORS, true, "色No回転 ( モデリング )"},
        {ROTATE_COLORS, false, "", true},
        {SPLIT, true, "分割 ( モデリング )"},
        {MERGE, true, "統合:面 ( モデリング )"},
        {MERGE, false, ""},
        {CREATE_FACE, false, "", true},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(edit.button) << " " << edit.faceMode);
        // With nothing selected, and the face reaching right of the middle, there is nothing to change.
        Click(edit.faceMode ? SELECT_FACES : SELECT_VERTICES, kPalette);
        Selection().Clear();
        // Emptied for each case, so that the whole list of labels can be compared: one label for a
        // step, none for a refusal.
        ResetUndoHistory();
        const PolyModelContent model = Model();
        // An answer is queued only where a box is due.
        if (edit.message)
            boxes->AnswerOk();
        Click(edit.button, kPalette);
        Rest();
        EXPECT_EQ(boxes->TakeMessages().size(), edit.message ? 1u : 0u);
        EXPECT_EQ(Model(), model);
        EXPECT_EQ(UndoLabels(), edit.step.empty() ? std::vector<std::string>{} : std::vector{edit.step});
    }
}

TEST_F(Modeling, LeavingKeepsTheFacesOfTheOtherLayers) {
    // Layer button 2 stands for index 1 in polyModels, so the small square copied next goes into
    // that model.
    Click("2", "レイヤー");
    CopyPolyModel(SquareModel({0, 4, 0}, 2), Model());
    ChooseSubMode("ボーン");
    EXPECT_FALSE(IsOpen(kPalette));
    // Leaving the mode hides the second layer's model but keeps its face.
    EXPECT_EQ(LiveFaceCount(*CurrentScene().polyModels[1]), 1);
    EXPECT_FALSE(CurrentScene().polyModels[1]->visible);
    ChooseSubMode("モデリング");
    EXPECT_TRUE(IsOpen(kPalette) && IsOpen(kCoordinates));

    // Any mode button asks before it drops a model with faces.
    boxes->AnswerNo();
    Click("プレビュー");
    EXPECT_EQ(Mode().main, MODE_3D_MODEL);
    EXPECT_THAT(boxes->TakeMessages(), ElementsAre(std::string(kDiscardModelQuestion)));
}

}  // namespace
}  // namespace qz
