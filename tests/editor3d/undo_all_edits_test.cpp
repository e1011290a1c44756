#include "model/formats/qzp.h"
#include "resources/groups.h"
#include "resources/modeling_3d.h"
#include "resources/texture_3d.h"
#include "shell/editor_tools.h"
#include "shell/kept_documents.h"
#include "shell/mesh_selection.h"
#include "shell/modes.h"
#include "shell/views.h"
#include "support/sample_models.h"
#include "support/scenario/scenario.h"

namespace qz {
namespace {

// View 0 is skipped wherever this index starts a range, and positions in this view are converted
// with OrthoToScreen.
constexpr int kFront = 1;
constexpr const char* kPalette = "モデリング";
constexpr const char* kCoordinates = "数値入力 ( 座標用 )";
constexpr const char* kGroups = "グループ";
constexpr const char* kTextures = "テクスチャ";

// Two squares side by side in group 0, with the texture, and a triangle in group 1; every corner has
// vertices of its own.
PolyModel TwoGroups() {
    // The edits below pick elements by index. Faces 0 and 1 are the squares and face 2 is the
    // triangle. Vertices 0 to 3 belong to the first square, 4 to 7 to the second and 8 to 10 to
    // the triangle. Adding a face anywhere but at the end would shift these numbers.
    PolyModel model = WithTexture(SquareModel({-1, 1, 0}, 2), "skin.png");
    AddFace(model, {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}});
    model.groups.push_back(NewPolyGroup(1));
    AddFace(model, {{3, 0, 0}, {3, 1, 0}, {4, 0, 0}}, 1);
    return model;
}

// One row of the table. Whatever prepare does comes before the first copy, so undo must leave it
// in place; only what act does is to be undone. Only the pointer of the name is kept, so its text
// must outlive the list. With changes set to false the two copies need not differ, but the undo
// and redo checks still run.
struct Edit {
    const char* name;
    bool texture = false;  // In the texture sub-mode, which selects the faces of group 0.
    std::function<void()> prepare;
    std::function<void()> act;
    bool changes = true;
};

class UndoAllEdits : public Scenario {
protected:
    void SetUp() override {
        Scenario::SetUp();
        PutImage("skin.png", {255, 0, 0}, {16, 16});
        PutImage("blue.png", {0, 0, 255}, {16, 16});
        folder.Put("added.QZP", *WriteQzp(SquareModel({0, 5, 0}, 1)));
        EnterEditor("３Ｄモデル", "モデリング");
    }

    // Returns a copy by value, so a snapshot stays as it was while the edits go on changing the
    // current model.
    static PolyModelContent Model() { return *CurrentPolyModel(); }

    void Begin(bool texture) {
        // The sub-mode is switched only when it differs, so a run of edits of the same kind stays
        // where it is.
        const bool inTexture = Mode().sub == SUBMODE_3D_TEXTURE;
        if (texture != inTexture)
            ChooseSubMode(texture ? "テクスチャ" : "モデリング");
        // The last edit is given up.
        if (IsDocumentChanged(KeptDocument::POLY_MODEL))
            boxes->AnswerYes();
        // Opening a fresh model for each edit keeps a failed undo from spoiling the edits after
        // it.
        Open(TwoGroups());
        // Empties the record of boxes, so that opening the model leaves nothing for the check of
        // messages at the end of the edit.
        boxes->Take();
        for (View& view : std::span(Views().views).subspan(kFront)) {
            view.pan = {0, 1, 0};
            view.zoom = 0.25f;
        }
        Rest();
    }

    // The click puts the palette in face selection, and the faces are then marked directly instead
    // of with the mouse. By default it takes the whole model, both squares and the triangle.
    void Faces(std::initializer_list<int> faces = {0, 1, 2}) {
        Click(ModelingControl::SELECT_FACES, kPalette);
        for (const int face : faces)
            SetFaceSelected(*CurrentPolyModel(), Selection(), face, true);
        Rest();
    }

    // Only adds to the selection. It relies on Begin having opened a new model, not on clearing
    // earlier vertices itself.
    void Vertices(std::initializer_list<int> vertices) {
        Click(ModelingControl::SELECT_VERTICES, kPalette);
        for (const int vertex : vertices)
            Selection().vertices.set(vertex);
        Rest();
    }

    void AllUvs() {
        for (int uv = 0; uv < CountOf(CurrentPolyModel()->uvs); ++uv)
            Selection().uvs.set(uv);
    }

    // Takes model coordinates in the plane z = 0 and converts both ends with the view's current
    // pan and zoom, so it must run after Begin has set them. Equal ends make a click without
    // movement.
    void InFront(MouseButton button, Vec2 from, Vec2 to) {
        const View& front = Views().views[kFront];
        Drag(button, OrthoToScreen(front, {from.x, from.y, 0}), OrthoToScreen(front, {to.x, to.y, 0}),
             "Front");
    }

    void Palette(ModelingControl control) { Click(control, kPalette); }

    std::vector<Edit> ModelingEdits();
    std::vector<Edit> GroupEdits();
    std::vector<Edit> TextureEdits();
};

std::vector<Edit> UndoAllEdits::ModelingEdits() {
    using enum ModelingControl;
    const auto faces = [this] { Faces(); };
    const auto quads = [this] { Faces({0, 1}); };
    // Makes an action out of a control: button(FLIP) clicks nothing yet, but returns a function
    // that does so when the test calls act.
    const auto button = [this](ModelingControl control) { return [this, control] { Palette(control); }; };
    std::vector<Edit> edits{
        {"左半分消", false, [] {}, button(DELETE_LEFT_HALF)},
        {"消去(D) faces", false, faces, button(DELETE)},
        {"消去(D) vertices", false,
         [this] {
             // One corner from each square, so the deletion touches two faces at once.
             Vertices({0, 5});
         },
         button(DELETE)},
        {"key D", false, faces, [] { PressKey(Key::D); }},
        {"面反転", false, faces, button(FLIP)},
        {"面作成", false,
         [this] {
             // Two corners of the first square and one of the second, so the new face joins
             // vertices of both.
             Vertices({0, 1, 4});
         },
         button(CREATE_FACE)},
        {"面分割", false, quads, button(SPLIT)},
        {"面撤去", false, faces, button(BREAK)},
        {"統合(M) faces", false, quads, button(MERGE)},
        {"key M vertices", false,
         [this] {
             Vertices({2, 3, 4});
         },
         [] { PressKey(Key::M); }},
        {"面押出し", false, faces, button(EXTRUDE)},
        {"最適化", false, faces, button(OPTIMIZE)},
        {"色No回転", false, faces, button(ROTATE_COLORS)},
        {"コピー", false, faces, button(COPY), false},
        {"カット", false, faces, button(CUT)},
        {"ペースト", false,
         [this] {
             // The copying belongs to prepare, because pasting needs something to paste. Undo must
             // then take back the paste alone.
             Faces();
             Palette(COPY);
         },
         button(PASTE)},
        {"追加ファイル選択", false, [] {},
         [this] {
             // The answer is queued before the click, because the box asks for it while the click
             // is still being handled.
             boxes->AnswerPath(folder / "added.QZP");
             Palette(ADD_FILE);
         }},
        {"読み込み", false, [] {},
         [this] {
             boxes->AnswerPath(folder / "added.QZP");
             Palette(LOAD);
         }},
        {"頂点カラー", false, faces,
         [this] {
             boxes->AnswerColor({10, 20, 30});
             Palette(CHOOSE_COLOR);
         }},
        {"決定 colour", false, faces,
         [this] {
             Type(RED, "10", kPalette);
             Palette(APPLY_COLOR);
         }},
        {"数値入力 決定", false,
         [this] {
             Vertices({0, 1});
         },
         [] {
             Type(CoordinateControl::Y, "2.5", kCoordinates);
             Click(CoordinateControl::APPLY, kCoordinates);
         }},
        {"自由作成 point", false, [this] { Palette(FREE_CREATION); },
         [this] {
             InFront(MouseButton::MIDDLE, {1, 1}, {1, 1});
         }},
        {"自由作成 quad", false, [this] { Palette(FREE_CREATION); },
         [this] {
             // Four clicks, one for each corner, make up a single edit: one press of U must take
             // back all that they did to the model.
             for (const Vec2 point : {Vec2{1, 1}, Vec2{3, 1}, Vec2{3, 3}, Vec2{1, 3}})
                 InFront(MouseButton::LEFT, point, point);
         }},
        {"移動 Front", false,
         [this] {
             Faces();
             Palette(MOVE);
         },
         [this] {
             InFront(MouseButton::LEFT, {0, 0}, {2, 1});
         }},
        {"移動 perspective", false,
         [this] {
             Faces();
             Palette(MOVE);
         },
         [this] {
             // These are screen positions, not model coordinates as in InFront, since
             // OrthoToScreen serves only the flat views.
             Drag(MouseButton::LEFT, {300, 300}, {340, 320});
         }},
        {"回転 Front", false,
         [this] {
             Faces();
             Palette(ROTATE);
         },
         [this] {
             InFront(MouseButton::LEFT, {0, 0}, {2, 1});
         }},
        {"拡縮 Front", false,
         [this] {
             Faces();
             Palette(SCALE);
         },
         [this] {
             InFront(MouseButton::LEFT, {1, 1}, {3, 2});
         }},
        {"拡縮 perspective", false,
         [this] {
             Faces();
             Palette(SCALE);
         },
         [this] {
             Drag(MouseButton::LEFT, {300, 300}, {340, 320});
         }},
    };
    // Relies on the primitive controls following TRIANGLE in the same order as kPrimitiveNames:
    // index 2 is paired with the control whose value is TRIANGLE + 2. Reordering one without the
    // other would click the wrong button under a given name.
    for (int primitive = 0; primitive < CountOf(kPrimitiveNames); ++primitive) {
        edits.push_back({kPrimitiveNames[primitive].data(), false, [] {},
                         button(static_cast<ModelingControl>(static_cast<int>(TRIANGLE) + primitive))});
    }
    return edits;
}

std::vector<Edit> UndoAllEdits::GroupEdits() {
    using enum GroupControl;
    const auto click = [](GroupControl control) { return [control] { Click(control, kGroups); }; };
    return {
        {"グループ 決定", false,
         [this] {
             // Rows count from 0, so this picks the second group, while the selected face 0 lies
             // in the first.
             PickRow(LIST, 1, kGroups);
             Selection().faces.set(0);
         },
         [] {
             Type(NAME, "肌", kGroups);
             Click(APPLY, kGroups);
         }},
        {"グループ カラー", false, [] {},
         [this] {
             boxes->AnswerColor({10, 20, 30});
             Click(CHOOSE_COLOR, kGroups);
         }},
        {"鏡面", false, [] {}, click(MIRROR_GEOMETRY)},
        {"鏡面 check box", false, [] {}, click(MIRROR)},
        {"スペキュラー", false, [] {}, click(SPECULAR)},
        {"グループ 消去", false, [] { PickRow(LIST, 1, kGroups); }, click(DELETE)},
        {"グループ コピー", false, [] {}, click(COPY)},
    };
}

std::vector<Edit> UndoAllEdits::TextureEdits() {
    using enum TextureControl;
    const auto click = [](TextureControl control) { return [control] { Click(control, kTextures); }; };
    const auto canvasDrag = [this](TextureControl tool) {
        // The UVs are selected inside act, after the first copy, and before the tool is clicked.
        return [this, tool] {
            AllUvs();
            Click(tool, kTextures);
            Drag(MouseButton::LEFT, {100, 100}, {130, 110}, kTextures);
        };
    };
    return {
        {"正面", true, [] {}, click(FRONT)},
        {"上面", true, [] {}, click(TOP)},
        {"側面", true, [] {}, click(SIDE)},
        {"円柱", true, [] {}, click(CYLINDER)},
        {"球体", true, [] {}, click(SPHERE)},
        {"各面単位", true, [] {}, click(PER_FACE)},
        {"ＵＶ編集", true, [] {}, click(HAND_EDITED)},
        {"ＵＶ展開", true, [] {}, click(UNWRAP_AROUND_AXIS)},
        {"頂点展開", true, [] {}, click(UNWRAP_BY_POSITION)},
        {"法線展開", true, [] {}, click(UNWRAP_BY_NORMAL)},
        {"面選択_UV回転", true,
         [] {
             // Marks the squares directly, because Faces would click on the modelling palette and
             // this edit runs in the texture sub-mode.
             for (const int face : {0, 1})
                 SetFaceSelected(*CurrentPolyModel(), Selection(), face, true);
         },
         click(ROTATE_FACE_UVS)},
        {"ＵＶ移動", true, [] {}, canvasDrag(MOVE_UVS)},
        {"ＵＶ回転", true, [] {}, canvasDrag(ROTATE_UVS)},
        {"ＵＶ拡縮", true, [] {}, canvasDrag(SCALE_UVS)},
        {"projection on the canvas", true, [] {},
         [this] {
             Drag(MouseButton::LEFT, {100, 100}, {130, 110}, kTextures);
         }},
        {"projection in perspective", true, [] {},
         [this] {
             Drag(MouseButton::LEFT, {300, 300}, {340, 320});
         }},
        {"追加", true, [] {},
         [this] {
             boxes->AnswerPath(folder / "blue.png");
             Click(ADD, kTextures);
         }},
        {"入れ替え", true, [] { PickRow(TEXTURES, 1, kTextures); },
         [this] {
             boxes->AnswerPath(folder / "blue.png");
             Click(REPLACE, kTextures);
         }},
    };
}

TEST_F(UndoAllEdits, UndoGivesBackTheModelBeforeAndRedoTheModelAfter) {
    // The texture edits come last, so the sub-mode changes only once in the whole run.
    std::vector<Edit> edits = ModelingEdits();
    std::ranges::move(GroupEdits(), std::back_inserter(edits));
    std::ranges::move(TextureEdits(), std::back_inserter(edits));
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        Begin(edit.texture);
        edit.prepare();
        Rest();
        // Taken after prepare and a rest, so that its effects count as the state to return to.
        const PolyModelContent before = Model();
        edit.act();
        Rest();
        const PolyModelContent after = Model();
        // Without this check an edit that did nothing would pass, as undo and redo would then
        // compare equal models.
        if (edit.changes) {
            EXPECT_NE(after, before);
        }
        PressKey(Key::U);
        Rest();
        EXPECT_EQ(Model(), before);
        PressKey(Key::I);
        Rest();
        EXPECT_EQ(Model(), after);
        // No edit may raise a message on the way. Taking the messages also empties the list for
        // the next edit.
        EXPECT_THAT(boxes->TakeMessages(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace qz
