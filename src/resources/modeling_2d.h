/*
 * Declares the 2D modelling palette and the undo labels of its edits. It includes the 3D header
 * because the palette reuses that header's ids and vertex colour group.
 */
#pragma once

#include <string_view>

#include "platform/ui/dialog_template.h"
#include "resources/modeling_3d.h"

namespace qz {

// The 2D editor's modelling palette, with the ids of the 3D one.
extern const ui::DialogTemplate kModelingDialog2D;

// The first three read the same as their counterparts in mesh_edits.h, so a change of wording has
// to be made in both.
inline constexpr std::string_view kDeleteLabel2D = "消去 ( モデリング )";
inline constexpr std::string_view kChooseColorLabel2D = "カラー ( モデリング )";
inline constexpr std::string_view kApplyColorLabel2D = "決定ボタン ( モデリング )";
inline constexpr std::string_view kTriangleLabel2D = "３角形 追加 ( モデリング )";
inline constexpr std::string_view kSquareLabel2D = "４角形 追加 ( モデリング )";
inline constexpr std::string_view kCircleLabel2D = "円 追加 ( モデリング )";
// The check box has a label for each direction, so that switching on and switching off can be told
// apart.
inline constexpr std::string_view kVertexColorsOnLabel2D = "頂点カラーフラグON ( モデリング )";
inline constexpr std::string_view kVertexColorsOffLabel2D = "頂点カラーフラグOFF ( モデリング )";

}  // namespace qz
