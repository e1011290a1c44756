#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "base/result.h"

namespace qz {

inline constexpr std::string_view kProgramTitle = "Quazibo 2005";
inline constexpr Pattern kPlainTitle = " %s";
inline constexpr Pattern kDocumentTitle = " %s   %s ( Ver %4.3f )";

inline constexpr std::string_view kStartUpFailed = "初期化に失敗しました。";
inline constexpr std::string_view kExitQuestion = "終了しても、よろしいですか？";
inline constexpr std::string_view kDiscardModelQuestion = "保存しないで編集モードを変更しますか？";
inline constexpr std::string_view kNewWithoutSavingQuestion = "保存しないで新規作成しますか？";
inline constexpr std::string_view kOpenWithoutSavingQuestion = "保存しないで読み込みますか？";
inline constexpr std::string_view kNothingToSave = "保存するデータがありません。";
inline constexpr std::string_view kModelIsFull =
    "面・頂点・色・ＵＶのいずれかの数が上限を超えるので、\n実行できません。";
inline constexpr std::string_view kUnderDevelopment = "開発中です。";
inline constexpr std::string_view kNoDownloadPage = "ダウンロードページのアドレスが設定されていません。";

inline constexpr std::string_view kTimingNeedsVsync =
    "オプション -> 垂直同期 -> ONにされないと、時の流れ(タイミング)が合いません。";

inline constexpr Pattern kCannotOpen = "%s を開くことができませんでした。";
inline constexpr Pattern kFacesWereCut =
    "ファイル名 : %s\n５角形以上のポリゴンが %d 枚ありました。\n５頂点目以降は、読み込むことができません。";
inline constexpr Pattern kModelIsIncomplete =
    "%s\n読み込むことができない部分があったので、\nモデルは不完全です。";
inline constexpr Pattern kTexturesWereDropped =
    "%s\n次のテクスチャは、ファイル名が長すぎるか、\n使えない文字があるので、読み込むことができません。\n%s";
inline constexpr Pattern kTexturesLeftOutOfMx =
    "%s\nこのファイルに記録できるテクスチャは、名前が半角 15 文字以内の\nBMP ファイルだけなので、"
    "次のテクスチャの名前は記録しませんでした。\n%s";

// The names for the end of those two messages, a line each.
std::string NameLines(const std::vector<std::string>& names);

// Titles and filters of the file dialogs.
inline constexpr Pattern kFormatFilter = "%s Files (*.%s)";
inline constexpr Pattern kOpenFormatTitle = "読み込む %s ファイルを選択して下さい";
inline constexpr std::string_view kOpenAnyTitle = "読み込むファイルを選択して下さい";
inline constexpr std::string_view kOpenMovieTitle = "読み込むムービーファイル( QZV )を選択して下さい";
inline constexpr std::string_view kOpenUnderlayTitle = "下絵用のファイルを、選択して下さい。";
inline constexpr std::string_view kSaveTitle = "名前を付けてファイルに保存";
inline constexpr std::string_view kFolderTitle = "フォルダを選択して下さい";

inline constexpr std::string_view kDefaultRenderName = "レンダリング";

// Versions are stored as year x 1000 + number, and shown with three decimals.
constexpr double ShownVersion(int32_t version) {
    return version * 0.001;
}

// The message for a file that could not be read or written. `format` is its usual extension, as in "QZP".
std::string DescribeFileError(const FileError& error, std::string_view fileName, std::string_view format);

}  // namespace qz
