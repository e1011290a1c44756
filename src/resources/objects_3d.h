#pragma once

#include "base/format.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/menu.h"

// The parts of a 3D object. Its tools, timeline and motion list are those of resources/motions.h.
namespace qz {

// Besides those of NodeListControl.
enum class ObjectListControl { REPLACE, JOINT };
extern const ui::DialogTemplate kObjectListDialog3D;

ui::Menu ObjectMenu3D();

inline constexpr Pattern kPartRow = "%2d : %s";
inline constexpr Pattern kPartTreeRow = "%2d  %s";
inline constexpr std::string_view kRootPartName = "親オブジェクト";

inline constexpr std::string_view kChoosePartTitle = "QZPファイルを、選択して下さい";
inline constexpr std::string_view kRootPartNotReplaced = "親オブジェクトは、入れ替えできません。";
inline constexpr std::string_view kRootPartNotDeleted = "親オブジェクトは、消去できません。";
inline constexpr std::string_view kFirstPartKeepsRoot = "オブジェクトNo.1 の親Noは変更できません";
inline constexpr std::string_view kPartNotOwnParent = "自分自身は、親に設定できません。";
inline constexpr std::string_view kParentLoop = "無限ループの可能性があります。";
inline constexpr Pattern kObjectIsFull = "これ以上オブジェクトを、追加できません。\n( 最大 %d 個 )";

}  // namespace qz
