#pragma once

#include "base/format.h"
#include "platform/ui/dialog_template.h"

namespace qz {

enum class CollisionCommand { NEW_MAP };
extern const ui::Menu kCollisionMenu;

enum class CollisionPage { BOUNDS, BOXES, CIRCLES };
extern const ui::DialogTemplate kCollisionSelectDialog;

enum class BoundsControl { LEFT, RIGHT, FAR, NEAR, GROUND, APPLY };
extern const ui::DialogTemplate kCollisionBoundsDialog;

// A round wall has no angle, and so no tool to turn it.
enum class WallTool { MOVE, ROTATE, SCALE, DUPLICATE, DELETE };
enum class WallControl { ADD, NUMBER, X, Z, ANGLE, SIZE };
extern const ui::DialogTemplate kCollisionBoxDialog;
extern const ui::DialogTemplate kCollisionCircleDialog;

inline constexpr Pattern kBoundValue = "%2.0f";
inline constexpr Pattern kWallNumber = "No : %d / %d / %d";
inline constexpr Pattern kNoWallNumber = "No : ? / ? / %d";
// Each value of the selected wall, and what stands in its place without one.
struct WallValueTexts {
    Pattern shown;
    std::string_view unknown;
};
inline constexpr WallValueTexts kWallX{"Ｘ : %2.2f", "Ｘ : ?"};
inline constexpr WallValueTexts kWallZ{"Ｚ : %2.2f", "Ｚ : ?"};
inline constexpr WallValueTexts kWallAngle{"角度 : %2.2f", "角度 : ?"};
inline constexpr WallValueTexts kWallSize{"サイズ : %2.2f", "サイズ : ?"};

inline constexpr std::string_view kCannotAddBox = "壁(立方体)を追加できませんでした。";
inline constexpr std::string_view kCannotAddCircle = "壁(円)を追加できませんでした。";

inline constexpr std::string_view kTestCharacterFile = "System/コリジョンキャラ.QZP";

}  // namespace qz
