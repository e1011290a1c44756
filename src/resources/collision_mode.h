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
inline constexpr Pattern kWallValue = "%s : %2.2f";
inline constexpr Pattern kNoWallValue = "%s : ?";
inline constexpr std::string_view kWallX = "Ｘ";
inline constexpr std::string_view kWallZ = "Ｚ";
inline constexpr std::string_view kWallAngle = "角度";
inline constexpr std::string_view kWallSize = "サイズ";

inline constexpr std::string_view kCannotAddBox = "壁(立方体)を追加できませんでした。";
inline constexpr std::string_view kCannotAddCircle = "壁(円)を追加できませんでした。";

inline constexpr std::string_view kTestCharacterFile = "コリジョンキャラ.QZP";

}  // namespace qz
