#pragma once

#include <array>
#include <string_view>

#include "base/format.h"
#include "platform/ui/dialog_template.h"

namespace qz {

enum class GroupControl {
    LIST,
    NAME,
    TEXTURE,
    SHADING,
    CHOOSE_COLOR,
    RED,
    GREEN,
    BLUE,
    ALPHA,
    MIRROR,
    MIRROR_GEOMETRY,
    SPECULAR,
    SPECULAR_RED,
    SPECULAR_GREEN,
    SPECULAR_BLUE,
    APPLY,
    DELETE,
    COPY,
    ADD,
};

// Both have the same layout. The 2D one greys what a 2D model does not use, and adds groups instead of
// copying them.
extern const ui::DialogTemplate kGroupDialog3D;
extern const ui::DialogTemplate kGroupDialog2D;

// The swatch strip beside the list: a row for each of the list's rows.
inline constexpr int kGroupSwatchWidth = 54;
// The list shows fewer rows where a small desktop leaves the dialog less room.
inline constexpr int kGroupListLeastRows = 6;

inline constexpr Pattern kGroupRowWithFaces = "%2d : %s ( %d )";
inline constexpr Pattern kGroupRow = "%2d : %s";
// By the values of Shading.
inline constexpr std::array<std::string_view, 6> kShadingRows{"非表示",   "ポイント", "ワイヤー",
                                                              "フラット", "グーロー", "曲面"};

inline constexpr std::string_view kCannotDeleteGroup = "グループを消去できません。";
inline constexpr std::string_view kCannotCopyGroup = "グループを、コピーできませんでした。";

inline constexpr std::string_view kApplyGroupLabel = "グループ 決定ボタン";
inline constexpr std::string_view kGroupColorLabel = "カラー ( グループ )";
inline constexpr std::string_view kMirrorOnLabel = "鏡面ON ( グループ )";
inline constexpr std::string_view kMirrorOffLabel = "鏡面OFF ( グループ )";
inline constexpr std::string_view kSpecularOnLabel = "スペキュラーON ( グループ )";
inline constexpr std::string_view kSpecularOffLabel = "スペキュラーOFF ( グループ )";
inline constexpr std::string_view kMirrorGroupLabel = "鏡面 ( グループ )";
inline constexpr std::string_view kDeleteGroupLabel = "グループ 消去";
inline constexpr std::string_view kCopyGroupLabel = "グループ コピー";
inline constexpr std::string_view kAddGroupLabel = "グループ追加";

}  // namespace qz
