/*
 * Builds the 3D texture dialog from three columns and a canvas, and lends the first column to the
 * 2D dialog. TextureListColumn stands outside the unnamed namespace because the header offers it
 * to other files, while the other two functions serve this dialog alone.
 */
#include "resources/texture_3d.h"

namespace qz {

using namespace ui;
using enum TextureControl;

// clang-format off
Item TextureListColumn() {
    // Both dialogs get this column, so a change here shows in the 2D editor too. The controls with
    // kNoId are all disabled.
    return Column{
        Row{Button{ADD, "追加"}, Button{REPLACE, "入れ替え"}, Disabled(Button{kNoId, "消去"})},
        List{TEXTURES, Selection::EXTENDED, 16, 10},
        Disabled(Row{CheckBox{kNoId, "グリッド"}, CheckBox{kNoId, "スナップ"}}),
        Disabled(Row{CheckBox{kNoId, "X"}, CheckBox{kNoId, "Y"}, CheckBox{kNoId, "Z"}, Edit{kNoId, 4}}),
    };
}
// clang-format on

namespace {

// clang-format off
Item Projections() {
    // The offset and scale labels have ids besides their captions, so their text can be replaced
    // at run time.
    return Column{
        Toggle{FRONT, "正面( Ｚ方向 )"},
        Toggle{TOP, "上面( Ｙ方向 )"},
        Toggle{SIDE, "側面( Ｘ方向 )"},
        Toggle{CYLINDER, "円柱"},
        Toggle{SPHERE, "球体"},
        Toggle{PER_FACE, "各面単位"},
        Toggle{HAND_EDITED, "ＵＶ編集"},
        Label{"X座標", OFFSET_X, 10},
        Label{"Y座標", OFFSET_Y, 10},
        Label{"X拡大", SCALE_X, 10},
        Label{"Y拡大", SCALE_Y, 10},
        Space{},
        Disabled(Button{kNoId, "面選択"}),
    };
}

// Selecting, moving, rotating and scaling are toggles, which can show the current mode; the
// unwraps, the face rotation and the zoom are plain buttons.
Item UvTools() {
    return Column{
        Toggle{SELECT_UVS, "頂点選択(E)"},
        Toggle{MOVE_UVS, "移動(T)"},
        Toggle{ROTATE_UVS, "回転(R)"},
        Toggle{SCALE_UVS, "拡縮(G)"},
        Space{},
        Button{UNWRAP_AROUND_AXIS, "ＵＶ展開"},
        Button{UNWRAP_BY_POSITION, "頂点展開"},
        Button{UNWRAP_BY_NORMAL, "法線展開"},
        Button{ROTATE_FACE_UVS, "面選択_UV回転"},
        Space{},
        Row{Button{ZOOM_IN, "拡大"}, Button{ZOOM_OUT, "縮小"}},
    };
}
// clang-format on

}  // namespace

const DialogTemplate kTextureDialog3D{
    "3D_TEX_DLG",
    "テクスチャ",
    // Narrow enough to stand beside the group dialog on a desktop of 1024 x 768.
    Row{TextureListColumn(), Projections(), UvTools(), Canvas{{224, 256}}},
    {.resizable = true}};

}  // namespace qz
