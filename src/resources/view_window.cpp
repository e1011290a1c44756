/*
 * Describes the view window's menu and the dialog for its background sketches. The menu and the
 * sketch buttons use the same three title constants, so the views are named alike in both.
 */
#include "resources/view_window.h"

namespace qz {

using namespace ui;
using enum SketchControl;

// clang-format off
const Menu kViewWindowMenu{
    Submenu("View", {
        {ViewCommand::FRONT, kFrontTitle},
        {ViewCommand::TOP, kTopTitle},
        {ViewCommand::SIDE, kSideTitle},
        kSeparator,
        {ViewCommand::UNDERLAY, "下絵"},
        {ViewCommand::FIT, "フィット(F)"},
    }),
};

// Six children in two columns make three rows, each with a button and its file name.
const DialogTemplate kSketchDialog{"SKETCH_DLG", "下絵", Column{
    Grid{2, {
        Button{CHOOSE_FRONT, kFrontTitle}, Edit{FRONT_FILE, 28},
        Button{CHOOSE_TOP, kTopTitle},     Edit{TOP_FILE, 28},
        Button{CHOOSE_SIDE, kSideTitle},   Edit{SIDE_FILE, 28},
    }},
    Row{CheckBox{VISIBLE, "表示"}, Space{}, Button{CLOSE, "閉じる"}},
}, {.closeBox = true}};
// clang-format on

}  // namespace qz
