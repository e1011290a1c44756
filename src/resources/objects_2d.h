#pragma once

#include "base/format.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/menu.h"

// The parts and images of a 2D object. Its tools, timeline and motion list are those of resources/motions.h,
// and its part rows those of resources/objects_3d.h.
namespace qz {

// The list's controls are those of NodeListControl.
extern const ui::DialogTemplate kObjectListDialog2D;
inline constexpr Pattern kParentPartRow = "%2d";
inline constexpr std::string_view kParts2DAreFull = "これ以上オブジェクトを、追加できません。";

enum class ObjectImageControl { IMAGES, ADD, APPLY, PIVOT };
extern const ui::DialogTemplate kObjectImageDialog2D;
inline constexpr Pattern kImageRow = "%d : %s";

ui::Menu ObjectMenu2D();

inline constexpr std::string_view kChooseImageTitle = "読み込むイメージファイルを、選択して下さい";
inline constexpr std::string_view kImagesAreFull = "これ以上 追加できません。";

}  // namespace qz
