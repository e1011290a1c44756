/*
 * Describes the menu and dialogs of the collision editor as constant data: a page selector, a form
 * for the movement bounds and a tool panel for each kind of wall. Controls are identified by enum
 * values, which the using declarations let the layouts name without a prefix.
 */
#include "resources/collision_mode.h"

#include "resources/commands.h"
#include "resources/model_editors.h"

namespace qz {

using namespace ui;
using enum CollisionPage;
using enum BoundsControl;
using enum WallTool;
using enum WallControl;

// clang-format off
const Menu kCollisionMenu = EditorMenu({
    {Command::OPEN_QZC, "読み込み ( QZC )"},
    {Command::SAVE_QZC, "　保存　  ( QZC )"},
    {CollisionCommand::NEW_MAP, "新規作成"},
    kSeparator,
    {Command::LOAD_COLLISION_MESH, "３Ｄコリジョン 読み込み ( QZP )"},
    {Command::LOAD_BACKGROUND_MODEL, "背景表示用 読み込み ( QZP )"},
});

const DialogTemplate kCollisionSelectDialog{"COLI_SELECT_DLG", "コリジョン", Column{
    Toggle{BOUNDS, "最大移動範囲"},
    Toggle{BOXES, "壁( 立方体 )"},
    Toggle{CIRCLES, "壁( 円 )"},
}};

// Ten cells in a grid of four put two pairs of label and field on a row, with the ground height
// alone on the last.
const DialogTemplate kCollisionBoundsDialog{"COLI_MAX_DLG", "最大移動範囲", Column{
    Grid{4, {
        Label{"左"}, Edit{LEFT}, Label{"右"}, Edit{RIGHT},
        Label{"手前"}, Edit{NEAR}, Label{"奥"}, Edit{FAR},
        Label{"地面"}, Edit{GROUND},
    }},
    DefaultButton{APPLY, "決定"},
}};

const DialogTemplate kCollisionBoxDialog{"COLI_BOX_DLG", "壁( 立方体 )", Column{
    Label{"", NUMBER, 24}, Label{"", X}, Label{"", Z}, Label{"", ANGLE}, Label{"", SIZE},
    Button{ADD, "追加"},
    Toggle{MOVE, "移動"}, Toggle{ROTATE, "回転"}, Toggle{SCALE, "拡大"},
    Toggle{DUPLICATE, "複製"}, Toggle{DELETE, "消去"},
}};

// Shares its control values with the box panel, but has no angle or rotate tool, since turning a
// circle changes nothing.
const DialogTemplate kCollisionCircleDialog{"COLI_CIRCLE_DLG", "壁( 円 )", Column{
    Label{"", NUMBER, 24}, Label{"", X}, Label{"", Z}, Label{"", SIZE},
    Button{ADD, "追加"},
    Toggle{MOVE, "移動"}, Toggle{SCALE, "拡大"}, Toggle{DUPLICATE, "複製"}, Toggle{DELETE, "消去"},
}};
// clang-format on

}  // namespace qz
