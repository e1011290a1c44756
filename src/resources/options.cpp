#include "resources/options.h"

namespace qz {

using namespace ui;
using enum OptionControl;

// clang-format off
const DialogTemplate kOptionDialog{"OPTION_DLG", "オプション", Column{
    Group{"表示", {
        CheckBox{ANTIALIAS, "アンチエイリアス"},
        CheckBox{LIGHT, "ライト"},
        CheckBox{GRID, "グリッド"},
        Disabled(CheckBox{PLANAR_SHADOW, "２Ｄシャドウ ( プレビューのみ )"}),
        Disabled(CheckBox{STENCIL_SHADOW, "３Ｄシャドウ"}),
    }},
    Group{"更新", {
        CheckBox{EDITED_VIEW_ONLY, "編集中のViewのみ更新する"},
        CheckBox{VSYNC, "垂直同期"},
        CheckBox{CPU_OCCUPY, "ＣＰＵ占有"},
    }},
    Label{"※ ここから下の項目は、Quaziboを\n　 再起動しないと反映されません。"},
    CheckBox{TOON, "トゥーンシェーダー"},
    Disabled(Row{Label{"最大ポリゴン数"}, Edit{POLYGON_LIMIT}, Space{}}),
    Row{Space{}, DefaultButton{CLOSE, "閉じる"}},
}, {.closeBox = true}};
// clang-format on

}  // namespace qz
