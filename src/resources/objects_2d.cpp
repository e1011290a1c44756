/*
 * Describes the 2D object editor's part list, image dialog and menu. NodeListControl and
 * ObjectImageControl both have ADD and APPLY: the bare names are the part list's, and the image
 * dialog has to write Image:: or its buttons would compile with the wrong ids.
 */
#include "resources/objects_2d.h"

#include "base/text.h"
#include "resources/commands.h"
#include "resources/model_editors.h"
#include "resources/node_list.h"

namespace qz {

using namespace ui;
using enum NodeListControl;
using Image = ObjectImageControl;

// clang-format off
const DialogTemplate kObjectListDialog2D{"2D_OBJ_LIST_DLG", "オブジェクト一覧", Column{
    Row{Label{"名前"}, Edit{NAME, 14, kShortField}, DefaultButton{APPLY, "決定"}},
    Row{Label{"親"}, Combo{PARENT, 18}, Button{ADD, "追加"}},
    Disabled(Grid{6, {
        Label{"座標"}, Edit{kNoId, 3}, Edit{kNoId, 3}, Space{}, Space{}, Button{kNoId, "入れ換え"},
        Label{"色"}, Edit{kNoId, 3}, Edit{kNoId, 3}, Edit{kNoId, 3}, Edit{kNoId, 3}, Button{kNoId, "色選択"},
    }}),
    List{LIST, Selection::EXTENDED, 16, 6},
}, {.resizable = true}};

// The delete and swap buttons are disabled and have no ids; adding, the pivot toggle, the image
// list and APPLY are the controls in use.
const DialogTemplate kObjectImageDialog2D{"2D_OBJ_IMG_DLG", "イメージ", Row{
    Column{
        Row{Button{Image::ADD, "追加"}, Disabled(Button{kNoId, "消去"})},
        Row{Disabled(Button{kNoId, "入れ換え"}), Toggle{Image::PIVOT, "回転軸"}},
        List{Image::IMAGES, Selection::SINGLE, 12, 4},
        Button{Image::APPLY, "決定"},
    },
    Canvas{{112, 112}},
}, {.resizable = true}};
// clang-format on

Menu ObjectMenu2D() {
    // Passes only the file entries, unlike the 3D menu, which adds a second list.
    return EditorMenu({{Command::OPEN_QZA, "読み込み ( QZA )"},
                       {Command::SAVE_QZA, "保存 ( QZA )"},
                       {Command::NEW_OBJECT_2D, "新規作成"}});
}

}  // namespace qz
