/*
 * Describes the bone list and the weight dialog. Controls that the node lists share are written
 * with Node::, and the bare names are those of BoneListControl.
 */
#include "resources/rigging.h"

#include "resources/node_list.h"

namespace qz {

using namespace ui;
using enum BoneListControl;
using Node = NodeListControl;

// clang-format off
const DialogTemplate kBoneListDialog{"BONE_LIST_DLG", "ボーン一覧", Row{
    List{Node::LIST, Selection::EXTENDED, 16, 8},
    Tree{Node::TREE, 16, 8},
    Column{
        Label{"ボーン No.??", NUMBER},
        Edit{Node::NAME},
        Row{Label{"親"}, Combo{Node::PARENT}},
        Disabled(Row{Edit{X, 7}, Edit{Y, 7}, Edit{Z, 7}}),
        Row{DefaultButton{Node::APPLY, "決定"}, Disabled(Button{kNoId, "色選択"})},
        Row{Button{Node::ADD, "追加"}, Button{Node::REMOVE, "消去"}},
    },
}, {.resizable = true}};

// Takes two bone numbers but a single weight, so one value has to serve for the pair.
const DialogTemplate kWeightDialog{"WEIGHT_DLG", "ウエイト", Column{
    Label{"ボーンNo"},
    Row{Edit{WeightControl::BONE_A}, Edit{WeightControl::BONE_B}},
    Label{"ウエイト"},
    Edit{WeightControl::WEIGHT},
    DefaultButton{WeightControl::APPLY, "決定"},
}};
// clang-format on

}  // namespace qz
