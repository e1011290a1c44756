/*
 * Builds the effect mode's menu bar and its parameter dialog, where each trackbar sits between a
 * caption and a label for its value.
 */
#include "resources/effect_mode.h"

#include "resources/model_editors.h"

namespace qz {

using namespace ui;
using enum EffectControl;

// With no File items to add, the File menu holds Exit alone, without a separator.
const Menu kEffectMenu = EditorMenu({});

// clang-format off
const DialogTemplate kEffectParameterDialog{"107", "パラメータ", Grid{3, {
    Label{"フレーム数"}, Trackbar{FRAMES}, Label{"", SHOWN_FRAMES, 4},
    Label{"爆発数"}, Trackbar{SPRITES}, Label{"", SHOWN_SPRITES, 4},
}}};
// clang-format on

}  // namespace qz
