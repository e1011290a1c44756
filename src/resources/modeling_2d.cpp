/*
 * Lays out the 2D editor's modelling palette as a row of groups. The enabled controls take their
 * ids from the 3D palette's enum, and the vertex colour group is the same one that the 3D palette
 * uses, so a change there shows in both. The greyed controls have kNoId in place of a
 * ModelingControl and only hold their place.
 */
#include "resources/modeling_2d.h"

namespace qz {

using namespace ui;
using enum ModelingControl;

namespace {

// clang-format off
Item SelectionGroup() {
    // The question marks are only the starting text. SELECTION_COUNT is the id by which the label
    // can be given a new one.
    return Group{"選択", {
        Row{Toggle{SELECT_VERTICES, "頂点選択"}, Toggle{SELECT_FACES, "面選択(E)"}},
        Disabled(Row{Button{kNoId, "全選択"}, Button{kNoId, "選択反転"}}),
        Disabled(Button{kNoId, "左半分消"}),
        Label{"点面  ???? / ????", SELECTION_COUNT, 18},
        Disabled(Row{Button{kNoId, "頂点 No.???"}, Button{kNoId, "面 No.???"}}),
    }};
}

Item TransformGroup() {
    return Group{"変形", {
        Toggle{MOVE, "移動(T)"}, Toggle{ROTATE, "回転(R)"}, Toggle{SCALE, "拡縮(G)"},
        Disabled(Row{Button{kNoId, "辺選択"}, Button{kNoId, "ポリゴン化"}}),
    }};
}

Item EditGroup() {
    // Of these edits only deleting has an id. The rest is greyed as one grid, so enabling a tool
    // means taking it out of that grid as well as giving it an id.
    return Group{"編集", {
        Button{DELETE, "消去(D)"},
        Disabled(Grid{3, {
            Toggle{kNoId, "面反転"}, Toggle{kNoId, "面作成"}, Toggle{kNoId, "面分割"},
            Toggle{kNoId, "面撤去"}, Toggle{kNoId, "統合(M)"}, Toggle{kNoId, "面押出し"},
            Toggle{kNoId, "最適化"}, Button{kNoId, "ＵＶ編集"}, Button{kNoId, "コピー"},
            Button{kNoId, "カット"}, Button{kNoId, "貼り付け"},
        }}),
    }};
}

Item AddGroup() {
    // CIRCLE is a button of this palette and not of the 3D one. It has no entry in
    // kPrimitiveNames, which covers TRIANGLE to CONE.
    return Group{"追加", {
        Row{Toggle{TRIANGLE, "３角形"}, Toggle{QUAD, "４角形"}, Toggle{CIRCLE, "円"}},
        Disabled(Row{Toggle{kNoId, "立方体"}, Toggle{kNoId, "円柱"}, Toggle{kNoId, "円錐"}}),
        Disabled(Toggle{kNoId, "ポリゴン自由作成"}),
        Disabled(Button{kNoId, "追加ファイル選択"}),
        Row{Toggle{LOAD, "読み込み"}, Toggle{SAVE, "保存"}},
    }};
}

Item ShowGroup() {
    return Group{"表示", {
        Disabled(CheckBox{kNoId, "ライト"}),
        CheckBox{VERTEX_COLORS, "頂点カラー"},
        Disabled(CheckBox{kNoId, "自動選択しない"}),
        Disabled(CheckBox{kNoId, "法線表示"}),
    }};
}

// In two columns, as in the 3D palette, which keeps the palette low enough to clear the sub-mode selector on a
// small desktop.
Item CountGrid() {
    // The normal count keeps its cell, greyed and without NORMAL_COUNT, so that the other three
    // stay where the 3D palette has them.
    return Grid{2, {
        Label{"頂点数  ?????", VERTEX_COUNT, 14}, Disabled(Label{"法線数  ?????", kNoId, 14}),
        Label{" 色数   ?????", COLOR_COUNT, 14}, Label{"ＵＶ数  ?????", UV_COUNT, 14},
    }};
}

}  // namespace

// VertexColorGroup comes from modeling_3d.cpp. The other builders share their names with builders
// there, and do not clash because both files keep them in an unnamed namespace.
const DialogTemplate kModelingDialog2D{"2D_POLY_DLG", "モデリング", Row{
    Column{SelectionGroup(), CountGrid()}, TransformGroup(), EditGroup(), AddGroup(), VertexColorGroup(), ShowGroup(),
}};
// clang-format on

}  // namespace qz
