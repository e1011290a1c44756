#pragma once

#include "base/format.h"
#include "platform/ui/dialog_template.h"

namespace qz {

enum class SubModeButton { OBJECT, MODELING, TEXTURE, BONE, WEIGHT, MOTION };
extern const ui::DialogTemplate kSubModeDialog2D;
extern const ui::DialogTemplate kSubModeDialog3D;

// A button's id is its layer's number.
extern const ui::DialogTemplate kLayerDialog;

enum class UndoControl { STEPS, UNDO, REDO };
extern const ui::DialogTemplate kUndoDialog;

// An editor's menu bar: these File items, the mode's `own` items, and what all of them end with.
ui::Menu EditorMenu(ui::Menu fileItems, const ui::Menu& own = {});
// The same for the sub-modes that edit a bone model. Without items of its own, it is the one that they get.
ui::Menu PolyModelMenu(const ui::Menu& own = {});
ui::Menu BoneModel2DMenu(const ui::Menu& own = {});
ui::MenuItem AddViewMenu();

inline constexpr std::string_view kEnterEditorLabel = "３Ｄモデル編集";
inline constexpr std::string_view kBeginLayerLabel = "記録開始";
inline constexpr std::string_view kLooseEditsLabel = "その他の編集";
inline constexpr std::string_view kQuickLoadLabel = "KeyF9";
inline constexpr Pattern kOpenModelLabel = "%s 読み込み";

}  // namespace qz
