/*
 * Builds the group dialog for the 3D and the 2D editor from a single description, so that both
 * keep the same layout. A flag runs through the builder: what only 3D uses is greyed in 2D rather
 * than left out, and the last button copies a group in 3D but adds one in 2D.
 */
#include "resources/groups.h"

namespace qz {

using namespace ui;
using enum GroupControl;

namespace {

constexpr int kChannelWidth = 3;

Item Channel(std::string_view caption, GroupControl id) {
    return Row{Label{caption}, Edit{id, kChannelWidth}};
}

// What the 3D dialog has and the 2D one greys.
Item OnlyIn3D(bool is3D, Item item) {
    // Only the greying branch moves from the item; the other returns a copy of it.
    return is3D ? item : Disabled(std::move(item));
}

// clang-format off
Item GroupDialogContent(bool is3D) {
    // The canvas is as tall as the list's least number of rows, 6 * kListRowHeight, so both start
    // with room for six groups.
    return Column{
        Row{
            Canvas{{kGroupSwatchWidth, kGroupListLeastRows * kListRowHeight}, true},
            List{LIST, Selection::EXTENDED, 24, kGroupListLeastRows},
        },
        Grid{2, {
            Label{"グループ名"}, Edit{NAME, 16},
            Label{"テクスチャ"}, Combo{TEXTURE, 16},
            Space{}, OnlyIn3D(is3D, Combo{SHADING, 16}),
        }},
        Group{"", {
            Row{Button{CHOOSE_COLOR, "カラー"}, Space{}},
            Grid{2, {
                Channel(" 赤", RED), Channel(" 緑", GREEN),
                Channel(" 青", BLUE), Channel("透明", ALPHA),
            }},
        }},
        OnlyIn3D(is3D, Group{"", {
            Row{CheckBox{MIRROR, ""}, Button{MIRROR_GEOMETRY, "鏡面"}, Space{}},
            CheckBox{SPECULAR, "スペキュラー"},
            Row{Channel(" 赤", SPECULAR_RED), Channel(" 緑", SPECULAR_GREEN), Channel(" 青", SPECULAR_BLUE)},
        }}),
        Row{DefaultButton{APPLY, "決定"}, Disabled(Button{kNoId, "閉じる"})},
        Row{OnlyIn3D(is3D, Button{DELETE, "消去"}), is3D ? Item{Button{COPY, "コピー"}} : Item{Button{ADD, "追加"}}},
    };
}
// clang-format on

}  // namespace

const DialogTemplate kGroupDialog3D{"3D_GROUP_DLG", "グループ", GroupDialogContent(true)};
const DialogTemplate kGroupDialog2D{"2D_GROUP_DLG", "グループ", GroupDialogContent(false)};

}  // namespace qz
