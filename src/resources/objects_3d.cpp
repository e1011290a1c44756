/*
 * Describes the 3D object editor's part list and menu. The dialog mixes ids of two enums whose
 * numbers overlap, as Node::LIST and REPLACE are both 0, so a number without its enum does not
 * identify a control.
 */
#include "resources/objects_3d.h"

#include "resources/commands.h"
#include "resources/model_editors.h"
#include "resources/node_list.h"

namespace qz {

using namespace ui;
using enum ObjectListControl;
using Node = NodeListControl;

// clang-format off
const DialogTemplate kObjectListDialog3D{"OBJ_LIST_DLG", "オブジェクト一覧", Column{
    Row{Button{Node::ADD, "追加"}, Button{REPLACE, "入れ換え"}, Button{Node::REMOVE, "消去"},
        Space{}, Toggle{JOINT, "関節"}},
    Row{Label{"親"}, Combo{Node::PARENT, 16}, Button{Node::APPLY, "決定"}},
    Row{List{Node::LIST, Selection::EXTENDED, 26, 12}, Tree{Node::TREE, 24, 12}},
}, {.resizable = true}};
// clang-format on

Menu ObjectMenu3D() {
    // Builds a new menu on each call. The entries with kNoId have a caption but no command.
    return EditorMenu({{Command::OPEN_QZO, "読み込み ( QZO )"},
                       {Command::SAVE_QZO, "　保存　  ( QZO )"},
                       {Command::NEW_POLY_MODEL, "新規作成"}},
                      {AddViewMenu(),
                       {kNoId, "モーションリスト"},
                       {kNoId, "モーションデータをコピーする"},
                       {kNoId, "フリーズ"},
                       {kNoId, "効果音 一覧"}});
}

}  // namespace qz
