/*
 * Declares the effect mode's menu, its parameter dialog with the ids of its controls, and two
 * fixed strings.
 */
#pragma once

#include "platform/ui/dialog_template.h"

namespace qz {

extern const ui::Menu kEffectMenu;

enum class EffectControl { FRAMES, SHOWN_FRAMES, SPRITES, SHOWN_SPRITES };
extern const ui::DialogTemplate kEffectParameterDialog;

inline constexpr std::string_view kEffectModeIsUnfinished = "エフェクト編集モードは、現在開発中です。";
inline constexpr std::string_view kExplosionFile = "爆発.png";

}  // namespace qz
