/*
 * Names the commands, control ids and texts of the movie editor and declares the menu and dialogs
 * that carry them. The tool, timeline and render dialogs have an enum each, while the item dialogs
 * share one. The extern declarations matter to the definitions too: a const object at namespace
 * scope is private to its source file unless it was declared extern before, so the defining file
 * has to include this header.
 */
#pragma once

#include <string_view>

#include "base/format.h"
#include "platform/ui/dialog_template.h"

namespace qz {

// Holds only what is peculiar to movies. Opening and saving come from the shared Command enum, and
// kMovieMenu mixes the two.
enum class MovieCommand {
    NEW_MOVIE,
    ADD_IMAGE,
    ADD_QZA,
    ADD_QZB,
    ADD_QZP,
    ADD_SOUND,
    ADD_MESSAGE,
    CLEAR_ITEM,
    OPEN_RENDER,
};
extern const ui::Menu kMovieMenu;

// The manipulation modes are the TransformTool's. The curve buttons show the current item's curve flags.
enum class MovieToolControl { MOVE, ROTATE, SCALE, MOVE_CURVE, ROTATION_CURVE };
// The tool dialog is built with this caption; kMoveLine is the text for the other state of the
// same button.
inline constexpr std::string_view kMoveCurve = "移動 : 曲線";
inline constexpr std::string_view kMoveLine = "移動 : 直線";
inline constexpr std::string_view kRotationCurve = "回転 : 曲線";
inline constexpr std::string_view kRotationLine = "回転 : 直線";
extern const ui::DialogTemplate kMovieToolDialog;

// The order is not that of the screen: RANGE_START stands before PLAY here but after it in the
// dialog. The template alone decides the layout.
enum class MovieTimelineControl {
    FRAME,
    SCROLL,
    FIRST,
    PREVIOUS_KEY,
    PREVIOUS,
    NEXT,
    NEXT_KEY,
    LAST,
    ZOOM_OUT,
    ZOOM_IN,
    CREATE_KEY,
    DELETE_KEY,
    COPY,
    CUT,
    PASTE,
    LENGTH,
    APPLY_LENGTH,
    RANGE_START,
    RANGE_END,
    PLAY,
    STOP,
    LOOP,
    CHAIN,
};
extern const ui::DialogTemplate kMovieTimelineDialog;

// Of every item dialog; a dialog has those that its kind shows.
enum class MovieItemControl {
    NAME,
    FILE_BUTTON,
    FILE_NAME,
    MOTION_FILE,
    POSITION_X,
    POSITION_Y,
    POSITION_Z,
    ROTATION_Z,
    SCALE_X,
    SCALE_Y,
    SCALE_Z,
    RED,
    GREEN,
    BLUE,
    ALPHA,
    MOTION,
    KEYS,
    SHADOW_3D,
    APPLY,
    EYE_X,
    EYE_Y,
    EYE_Z,
    TARGET_X,
    TARGET_Y,
    TARGET_Z,
    BGM,
    CHOOSE_BGM,
    CLEAR_BGM,
    NEXT_MOVIE,
    CHOOSE_NEXT_MOVIE,
    CLEAR_NEXT_MOVIE,
    SOUNDS,
    SOUND_FOLDER,
    SOUND_FILE,
    MESSAGES,
    MESSAGE,
};
extern const ui::DialogTemplate kMovieImageDialog;
extern const ui::DialogTemplate kMovieQzaDialog;
extern const ui::DialogTemplate kMovieQzbDialog;
extern const ui::DialogTemplate kMovieQzoDialog;
extern const ui::DialogTemplate kMovieQzpDialog;
extern const ui::DialogTemplate kMovieCameraDialog;
extern const ui::DialogTemplate kMovieSceneDialog;
extern const ui::DialogTemplate kMovieSoundDialog;
extern const ui::DialogTemplate kMovieMessageDialog;

enum class MovieRenderControl {
    FILE_NAME,
    RANGE_START,
    RANGE_END,
    INTERVAL,
    RENDER_SCENE,
    RENDER_AVI,
    CLOSE
};
extern const ui::DialogTemplate kMovieRenderDialog;

// By the kind's number.
inline constexpr std::string_view kMovieItemKindLabels[] = {
    "２Ｄイメージ",   "２Ｄモデル(QZA)", "２Ｄモデル(QZB)", "３Ｄモデル(QZO)", "３Ｄモデル(QZP)",
    "カメラ(３Ｄ用)", "シーン",          "ＢＧＭ",          "効果音",          "メッセージ",
};
// 3, "a" and "b" give " 3 : a ( b )". kMovieRow leaves out the first text and gives " 3 : ( b )".
inline constexpr Pattern kMovieRowWithName = "%2d : %s ( %s )";
inline constexpr Pattern kMovieRow = "%2d : ( %s )";
// 42 becomes "   42". A number of more than five digits widens the text and loses nothing.
inline constexpr Pattern kMovieFrame = "%5d";
// 1.5 gives "1.500". The width of 3 never pads, since the shortest result already has five
// characters.
inline constexpr Pattern kMovieValue = "%3.3f";
// 7, 120 and "a" give "007 :   120  a", so the columns line up through key 999 and frame 99999.
inline constexpr Pattern kMovieKeyRow = "%03d : %5d  %s";
inline constexpr Pattern kMovieMotionRow = "%03d %s";
inline constexpr Pattern kMovieSoundRow = "%03d : %s";
inline constexpr Pattern kMovieSoundInFolderRow = "%03d : %s / %s";
inline constexpr Pattern kMovieEmptyRow = "%03d :";
// Tells the user that the entry takes no sound, whereas kMovieEmptyRow shows just the number.
inline constexpr Pattern kMovieNoSoundRow = "%03d : ここに効果音は読み込めません";
inline constexpr Pattern kMovieNoMessageRow = "%03d : 空メッセージ用( 編集できません )";
inline constexpr Pattern kMovieMessageRow = "%03d : %s";
inline constexpr Pattern kMovieBgm = "BGM : %s";
// A plain text and not a Pattern, as there is no file name to put in.
inline constexpr std::string_view kMovieNoBgm = "BGM : なし";
inline constexpr Pattern kMovieNextMovie = "次のQZV : %s";
inline constexpr std::string_view kMovieNoNextMovie = "次のQZV : なし";
inline constexpr std::string_view kChooseFileTitle = "ファイルを選択して下さい";
inline constexpr Pattern kBmpName = "%s.BMP";
inline constexpr Pattern kAviName = "%s.AVI";

inline constexpr std::string_view kMovieIsFull = "これ以上、アイテムを追加できません。";
// The range 0 to 7, which is eight items, is written into the sentence, so a change of that limit
// has to be made here as well.
inline constexpr std::string_view kNoObject2DSlot =
    "２Ｄモデル( QZA )は、アイテム No. 0 ～ 7 にしか追加できません。";
inline constexpr std::string_view kItemKeysAreFull = "これ以上、キーを作成できません。";
inline constexpr Pattern kNextMovieIsMissing = "次のムービーファイル %s が見つからないので、再生を止めます。";

}  // namespace qz
