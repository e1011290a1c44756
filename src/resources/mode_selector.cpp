#include "resources/mode_selector.h"

namespace qz {

using namespace ui;
using enum ModeButton;

// A mode's button is enabled once the mode has a controller.
// clang-format off
const DialogTemplate kModeSelectorDialog{"EDIT_DLG", " 編集モード", Column{
    Disabled(Toggle{kNoId, "ファイル"}),
    Toggle{PREVIEW, "プレビュー"},
    Disabled(Toggle{kNoId, "イメージ"}),
    Toggle{MODEL_2D, "２Ｄモデル"},
    Toggle{MODEL_3D, "３Ｄモデル"},
    Disabled(Toggle{kNoId, "ダイナミクス"}),
    Toggle{EFFECT, "エフェクト"},
    Toggle{COLLISION, "コリジョン"},
    Disabled(Toggle{kNoId, "ＢＧＭ"}),
    Disabled(Toggle{kNoId, "効果音"}),
    Toggle{MOVIE, "ムービー"},
    Toggle{PROGRAM, "プログラム"},
}};
// clang-format on

}  // namespace qz
