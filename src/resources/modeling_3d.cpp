/*
 * Lays out the 3D editor's modelling palette and the small dialog for typed coordinates. Each
 * group of the palette has its own builder, and the template near the end sets them side by side.
 * VertexColorGroup alone is visible outside, since the 2D palette places the same group; the
 * others stay in an unnamed namespace. Enabled controls that are used take their ids from the two
 * enums in the header, and the greyed ones have kNoId.
 */
#include "resources/modeling_3d.h"

namespace qz {

using namespace ui;
using enum ModelingControl;

// clang-format off
Item VertexColorGroup() {
    // This group appears in both palettes, so a control added or removed here changes the 2D
    // editor too.
    return Group{"頂点カラー", {
        Button{CHOOSE_COLOR, "頂点カラー"},
        Grid{4, {
            Label{" 赤"}, Edit{RED, 4}, Label{" 緑"}, Edit{GREEN, 4},
            Label{" 青"}, Edit{BLUE, 4}, Label{"透明"}, Edit{ALPHA, 4},
        }},
        DefaultButton{APPLY_COLOR, "決定"},
    }};
}
// clang-format on

namespace {

// clang-format off
Item SelectionGroup() {
    return Group{"選択", {
        Row{Toggle{SELECT_VERTICES, "頂点選択"}, Toggle{SELECT_FACES, "面選択(E)"}},
        Row{Button{SELECT_ALL, "全選択"}, Button{INVERT_SELECTION, "選択反転"}},
        Button{DELETE_LEFT_HALF, "左半分消"},
        Label{"点面  ???? / ????", SELECTION_COUNT, 18},
        Disabled(Row{Button{kNoId, "頂点 No.???"}, Button{kNoId, "面 No.???"}}),
    }};
}

Item TransformGroup() {
    // The radio buttons beside the tools choose what a transform follows: the view, the normals or
    // the axes. The 2D palette offers no such choice.
    return Group{"変形", {
        Row{
            Column{Toggle{MOVE, "移動(T)"}, Toggle{ROTATE, "回転(R)"}, Toggle{SCALE, "拡縮(G)"}},
            Group{"操作モード", {
                Radio{VIEW_PLANE, "見た目"}, Radio{NORMALS, "法線"}, Radio{GIZMO_AXIS, "XYZ軸"},
            }},
        },
        Disabled(Row{Button{kNoId, "辺選択"}, Button{kNoId, "ポリゴン化"}}),
    }};
}

Item EditGroup() {
    // The twelve items fill four rows of three in reading order, so one inserted in the middle
    // shifts all that follow.
    return Group{"編集", {Grid{3, {
        Button{DELETE, "消去(D)"}, Toggle{FLIP, "面反転"}, Toggle{CREATE_FACE, "面作成"},
        Toggle{SPLIT, "面分割"}, Toggle{BREAK, "面撤去"}, Toggle{MERGE, "統合(M)"},
        Toggle{EXTRUDE, "面押出し"}, Toggle{OPTIMIZE, "最適化"}, Button{ROTATE_COLORS, "色No回転"},
        Button{COPY, "コピー"}, Button{CUT, "カット"}, Button{PASTE, "ペースト"},
    }}}};
}

Item AddGroup() {
    // In reading order the grid's six toggles follow the enum from TRIANGLE to CONE, the same
    // order that kPrimitiveNames has.
    return Group{"追加", {
        Grid{3, {
            Toggle{TRIANGLE, "３角形"}, Toggle{QUAD, "４角形"}, Toggle{CUBE, "立方体"},
            Toggle{SPHERE, "球"}, Toggle{CYLINDER, "円柱"}, Toggle{CONE, "円錐"},
        }},
        Toggle{FREE_CREATION, "ポリゴン自由作成"},
        Button{ADD_FILE, "追加ファイル選択"},
        Row{Toggle{LOAD, "読み込み"}, Toggle{SAVE, "保存"}},
    }};
}

Item ShowGroup() {
    return Group{"表示", {
        CheckBox{LIGHTING, "ライト"},
        CheckBox{EDGES, "エッジ"},
        CheckBox{VERTEX_COLORS, "頂点カラーモード"},
        CheckBox{NO_AUTO_SELECT, "自動選択しない"},
        CheckBox{SHOW_NORMALS, "法線表示"},
    }};
}

// What the model holds, and two counts that are only placeholders.
Item CountGrid() {
    // The first four start as bare captions, and the width of 14 is given so that the longer texts
    // with numbers, such as kVertexCountText, have room. The last two have kNoId, so no
    // ModelingControl leads to them.
    return Grid{2, {
        Label{"頂点数", VERTEX_COUNT, 14}, Label{"法線数", NORMAL_COUNT, 14},
        Label{"色数", COLOR_COUNT, 14}, Label{"ＵＶ数", UV_COUNT, 14},
        Label{"頂点  ???? / ????", kNoId, 18}, Label{"面   ???? / ????", kNoId, 16},
    }};
}

}  // namespace

const DialogTemplate kModelingDialog{"133", "モデリング", Row{
    Column{SelectionGroup(), CountGrid()}, TransformGroup(), EditGroup(), AddGroup(), VertexColorGroup(), ShowGroup(),
}};

// The ids are written with their enum, since the short names in reach belong to ModelingControl.
// The values of both enums start at 0, so an id has meaning only together with its dialog.
const DialogTemplate kCoordinateDialog{"POLY_NUM_DLG", "数値入力 ( 座標用 )", Column{
    Row{Label{"X"}, Edit{CoordinateControl::X, 7}},
    Row{Label{"Y"}, Edit{CoordinateControl::Y, 7}},
    Row{Label{"Z"}, Edit{CoordinateControl::Z, 7}},
    Row{DefaultButton{CoordinateControl::APPLY, "決定"}, Disabled(Button{kNoId, "閉じる"})},
}};
// clang-format on

}  // namespace qz
