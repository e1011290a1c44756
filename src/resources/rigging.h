/*
 * Names the controls and texts for editing bones and weights. The bone list uses BoneListControl
 * together with NodeListControl.
 */
#pragma once

#include "base/format.h"
#include "platform/ui/dialog_template.h"

namespace qz {

// Besides those of NodeListControl.
enum class BoneListControl { NUMBER, X, Y, Z };
extern const ui::DialogTemplate kBoneListDialog;

enum class WeightControl { BONE_A, BONE_B, WEIGHT, APPLY };
extern const ui::DialogTemplate kWeightDialog;

inline constexpr Pattern kBoneNumber = "ボーンNo.%d";
inline constexpr Pattern kBoneRow = "%2d  %s";
inline constexpr Pattern kBoneRowWithParent = "%s ( %d )";
inline constexpr Pattern kBoneCoordinate = "%3.3f";
inline constexpr std::string_view kRootBoneName = "親ボーン";

// States the order of bones: a parent has a smaller number than its child. Bone 5 can have 0 to 4
// as its parent, but not 5 or 6. Numbers thus fall along each chain of parents, which rules out
// loops.
inline constexpr std::string_view kParentMustComeFirst =
    "同じNo 又は、選択しているボーンより\n大きなNoのボーンは、親にすることができません。";
inline constexpr std::string_view kRootBoneStays = "親ボーンは、消去できません。";

inline constexpr std::string_view kAddBoneLabel = "ボーン追加";
inline constexpr std::string_view kDeleteBoneLabel = "ボーン消去";
inline constexpr std::string_view kMoveBoneLabel = "移動 ( ボーン )";
inline constexpr std::string_view kTypeWeightLabel = "数値入力 ( ウエイト )";

}  // namespace qz
