/*
 * Lays out the 2D editor's texture dialog with the ids and the list column of the 3D one.
 * Projections and UvTools have namesakes in the 3D dialog's source, and the unnamed namespace
 * keeps the two pairs apart at link time.
 */
#include "resources/texture_2d.h"

namespace qz {

using namespace ui;
using enum TextureControl;

namespace {

// clang-format off
Item Projections() {
    // The controls that do not apply to 2D stay in place, disabled but with their ids, so code
    // written for TextureControl finds the same set.
    return Column{
        Toggle{FRONT, "正面( Ｚ方向 )"},
        Disabled(Toggle{TOP, "上面( Ｙ方向 )"}),
        Disabled(Toggle{SIDE, "側面( Ｘ方向 )"}),
        Disabled(Toggle{CYLINDER, "円柱"}),
        Disabled(Toggle{SPHERE, "球体"}),
        Toggle{PER_FACE, "各面単位"},
        Disabled(Toggle{HAND_EDITED, "ＵＶ編集"}),
        Disabled(Label{"X座標", OFFSET_X, 10}),
        Disabled(Label{"Y座標", OFFSET_Y, 10}),
        Disabled(Label{"X拡大", SCALE_X, 10}),
        Disabled(Label{"Y拡大", SCALE_Y, 10}),
        Space{},
        Disabled(Button{kNoId, "面選択"}),
    };
}

// Disabled wraps the whole column, so no tool in it needs a wrapper of its own.
Item UvTools() {
    return Disabled(Column{
        Toggle{SELECT_UVS, "頂点選択"},
        Toggle{MOVE_UVS, "移動"},
        Toggle{ROTATE_UVS, "回転"},
        Toggle{SCALE_UVS, "拡大縮小"},
        Space{},
        Button{kNoId, "ＵＶ展開"},
        Button{kNoId, "頂点展開"},
        Button{kNoId, "法線展開"},
        Button{kNoId, "面選択_UV回転"},
        Space{},
        Row{Button{kNoId, "拡大"}, Button{kNoId, "縮小"}},
    });
}
// clang-format on

}  // namespace

const DialogTemplate kTextureDialog2D{"2D_TEX_DLG",
                                      "テクスチャ",
                                      Row{TextureListColumn(), Projections(), UvTools(), Canvas{{224, 256}}},
                                      {.resizable = true}};

}  // namespace qz
