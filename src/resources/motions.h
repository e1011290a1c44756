/*
 * Declares the dialogs, menus, control ids and texts for editing motions. One enum of tools serves
 * all four tool dialogs, so that a control they share has the same id whichever of them is open.
 * The other dialogs with controls have small enums of their own. Patterns give the rows of the
 * lists, and fixed texts the questions, the titles of file dialogs and the undo labels.
 */
#pragma once

#include "base/format.h"
#include "platform/ui/dialog_template.h"

// The dialogs of the four sub-modes that animate something.
namespace qz {

enum class MotionListControl { MOTIONS, NUMBER, NAME, LENGTH, APPLY, ADD };
extern const ui::DialogTemplate kMotionListDialog;
// Number 3 with the last frame 30 reads " 3 : 0 ～ 30", followed by the name. The 0 is part of the
// text, as it is beside the LENGTH field of the dialog.
inline constexpr Pattern kMotionRow = "%2d : 0 ～ %2d  %s";
inline constexpr Pattern kMotionNumber = "No.%3d";

extern const ui::DialogTemplate kKeyTimelineDialog;
inline constexpr std::string_view kRootPartRowName = "親オブジェクト";
inline constexpr std::string_view kPartRowName = "オブジェクト";

// clang-format off
enum class MotionTool {
    // In all four dialogs.
    MOVE, ROTATE, SCALE, CREATE_KEY, COPY_KEY, CUT_KEY, PASTE_KEY, DELETE_KEY, PLAY, STOP, APPLY,
    X, Y, SCALE_X, SCALE_Y,
    // In those of the 3D editor.
    Z, ROTATION_X, ROTATION_Y, ROTATION_Z, ROTATION_W, SCALE_Z,
    // In those of the 2D editor.
    ROTATION, RED, GREEN, BLUE, ALPHA,
    // For 3D bones, and for 2D parts.
    CHILDREN_FOLLOW, VISIBLE,
};
// clang-format on
extern const ui::DialogTemplate kMotionToolDialog2D;
extern const ui::DialogTemplate kMotionToolDialog3D;
extern const ui::DialogTemplate kObjectToolDialog2D;
extern const ui::DialogTemplate kObjectToolDialog3D;
// A value of 1.5 reads "1.500". The least width of 3 has no effect, since a digit, the point and
// three decimals already take five places.
inline constexpr Pattern kKeyNumber = "%3.3f";

// Used by the 3D menu alone.
enum class MotionCommand { COPY_MOTIONS, FREEZE, SHOW_SOUNDS };
ui::Menu MotionMenu2D();
ui::Menu MotionMenu3D();

enum class SoundListControl { SOUNDS, ADD };
extern const ui::DialogTemplate kSoundListDialog;
inline constexpr Pattern kSoundRow = "%2d : %s";

// The limit is filled in by whoever shows the message, while the next one names no number.
inline constexpr Pattern kTrackIsFull = "これ以上キーを、作成できません。\n( 最大 %d 個 )";
inline constexpr std::string_view kSoundListIsFull = "これ以上効果音を、追加できません。";
inline constexpr std::string_view kFreezeQuestion = "フリーズしてもいいですか？";
inline constexpr std::string_view kCopyMotionsTitle = "コピー元 QZP ファイルを選択して下さい";
inline constexpr std::string_view kAddSoundTitle = "効果音 ( WAV ) ファイルを選択して下さい";

// The key buttons have a label each except COPY_KEY, and so do the three transform tools.
inline constexpr std::string_view kCreateKeyLabel = "キー 作成 ( モーション )";
inline constexpr std::string_view kCutKeyLabel = "キー カット ( モーション )";
inline constexpr std::string_view kPasteKeyLabel = "キー ペースト ( モーション )";
inline constexpr std::string_view kDeleteKeyLabel = "キー 消去 ( モーション )";
inline constexpr std::string_view kMoveKeyLabel = "移動 ( モーション )";
inline constexpr std::string_view kRotateKeyLabel = "回転 ( モーション )";
inline constexpr std::string_view kScaleKeyLabel = "拡大 ( モーション )";
inline constexpr std::string_view kCopyMotionsLabel = "モーションデータ読み込み";

}  // namespace qz
