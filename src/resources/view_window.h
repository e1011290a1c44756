/*
 * Holds the view titles, the menu commands and the control identifiers of a sketch dialog, and
 * declares the constant menu and dialog template that accompany them.
 */
#pragma once

#include "platform/ui/dialog_template.h"

namespace qz {

inline constexpr std::string_view kFrontTitle = "Front";
inline constexpr std::string_view kTopTitle = "Top";
inline constexpr std::string_view kSideTitle = "Side";

enum class ViewCommand { FRONT, TOP, SIDE, UNDERLAY, FIT };
extern const ui::Menu kViewWindowMenu;

enum class SketchControl {
    CHOOSE_FRONT,
    CHOOSE_TOP,
    CHOOSE_SIDE,
    FRONT_FILE,
    TOP_FILE,
    SIDE_FILE,
    VISIBLE,
    CLOSE
};
extern const ui::DialogTemplate kSketchDialog;

}  // namespace qz
