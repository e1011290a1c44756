/*
 * Names the controls of the program mode and holds its status texts, questions and error messages.
 * The texts with placeholders are Patterns and the fixed ones are string views. The order of the
 * placeholders differs between messages, so check it before passing arguments.
 */
#pragma once

#include "base/format.h"
#include "platform/ui/dialog_template.h"

namespace qz {

enum class ProgramCommand { CHOOSE_SOURCE };
extern const ui::Menu kProgramMenu;

enum class ProgramEditorControl { RUN, STOP, SOURCE };
extern const ui::DialogTemplate kProgramEditorDialog;

enum class ProgramLogControl { LINES };
extern const ui::DialogTemplate kProgramLogDialog;

inline constexpr std::string_view kProgramModeEntered = "プログラム編集モード";

inline constexpr std::string_view kProgramIsStopped = "プログラム停止中";
inline constexpr Pattern kProgramFolderStatus = "フォルダ : %s";
inline constexpr Pattern kProgramSourceStatus = "ファイル : %s";

inline constexpr std::string_view kChooseSourceTitle = "ファイルを選択して下さい";
inline constexpr std::string_view kNoSourceToRun = "実行するソースファイル(*.TXT)を、選択して下さい。";
inline constexpr std::string_view kNoSourceToConvert =
    "コンバートするソースファイル(*.TXT)を、選択して下さい。";
inline constexpr std::string_view kCannotReadSource = "ファイルを読み込むことが、できませんでした。";
inline constexpr Pattern kUnreadSourceIsKept =
    "%s は、読み込むことができなかったので、\n上書きしません。ソースファイルを、選択し直して下さい。";
// Takes the line number first and the file name second.
inline constexpr Pattern kUnstorableSourceLine =
    "%d 行目に、シフトＪＩＳにない文字があるので、\n%s を保存することができませんでした。";
inline constexpr std::string_view kDiscardSourceQuestion =
    "編集したソースは、まだ保存されていません。\n変更を捨てても、よろしいですか？";

// The text comes first and the limit second, the reverse of kUnstorableSourceLine. The two limits
// below follow the same order.
inline constexpr Pattern kTooManyScriptLines = "%s\n行が %d 行を超えているので、実行できません。";
inline constexpr Pattern kTooManyScriptLabels = "%s\nラベルが %d 個を超えているので、実行できません。";
inline constexpr Pattern kTooManyScriptVariables = "%s\n変数が %d 個を超えているので、実行できません。";
// The %s is the message that the question is put under, after an empty line.
inline constexpr Pattern kContinueProgramQuestion = "%s\n\nプログラムを続けますか？";

}  // namespace qz
