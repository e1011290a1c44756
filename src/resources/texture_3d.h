/*
 * Names the texture dialog's controls and texts and offers the column that the 2D dialog reuses.
 */
#pragma once

#include "base/format.h"
#include "platform/ui/dialog_template.h"

namespace qz {

// Shared by the 2D and the 3D dialog. A new entry appears in neither until it is placed in that
// dialog's own Projections or UvTools, or in the common TextureListColumn.
enum class TextureControl {
    TEXTURES,
    ADD,
    REPLACE,
    FRONT,
    TOP,
    SIDE,
    CYLINDER,
    SPHERE,
    PER_FACE,
    HAND_EDITED,
    SELECT_UVS,
    MOVE_UVS,
    ROTATE_UVS,
    SCALE_UVS,
    UNWRAP_AROUND_AXIS,
    UNWRAP_BY_POSITION,
    UNWRAP_BY_NORMAL,
    ROTATE_FACE_UVS,
    ZOOM_IN,
    ZOOM_OUT,
    OFFSET_X,
    OFFSET_Y,
    SCALE_X,
    SCALE_Y,
};
extern const ui::DialogTemplate kTextureDialog3D;

// The texture list with its buttons, as both editors' texture dialogs have it.
ui::Item TextureListColumn();

// 0.5 gives "X : 0.500".
inline constexpr Pattern kProjectionX = "X : %3.3f";
inline constexpr Pattern kProjectionY = "Y : %3.3f";

inline constexpr std::string_view kChooseTextureTitle = "読み込むテクスチャを、選択して下さい";
inline constexpr std::string_view kTooManyTextures = "これ以上テクスチャを、追加できません。";
// Entry 0 stands for no texture, so it cannot be given a file; the first one that can is entry 1.
inline constexpr std::string_view kNoTextureInEntryZero = "０番には、テクスチャを読み込めません。";

inline constexpr std::string_view kUvFrontLabel = "ＵＶ正面 ( テクスチャ )";
inline constexpr std::string_view kUvTopLabel = "ＵＶ上面 ( テクスチャ )";
inline constexpr std::string_view kUvSideLabel = "ＵＶ側面 ( テクスチャ )";
inline constexpr std::string_view kUvMoveLabel = "ＵＶ移動 ( テクスチャ )";
inline constexpr std::string_view kUvRotateLabel = "ＵＶ回転 ( テクスチャ )";
inline constexpr std::string_view kUvScaleLabel = "ＵＶ拡縮 ( テクスチャ )";

}  // namespace qz
