/*
 * Describes the menu of the program mode, its source editor and its log. In the menu only choosing
 * a source, exiting and the download page have a command; the other entries carry kNoId. Running
 * and stopping have ids as buttons of the editor.
 */
#include "resources/program_mode.h"

#include "resources/commands.h"

namespace qz {

using namespace ui;

// clang-format off
const Menu kProgramMenu{
    Submenu("ファイル", {
        {ProgramCommand::CHOOSE_SOURCE, "ソース選択(*.txt)"},
        {kNoId, "配布用 Program.QZS 作成"},
        kSeparator,
        {kNoId, "新規作成"},
        {kNoId, "読み込み ( QZS )"},
        {kNoId, "　保存　  ( QZS )"},
        kSeparator,
        {Command::EXIT, "終了"},
    }),
    Submenu("プログラム", {{kNoId, "実行"}, {kNoId, "停止"}}),
    Submenu("一覧", {{kNoId, "変数一覧"}, {kNoId, "ビットマップ一覧"}, {kNoId, "効果音一覧"}}),
    Submenu("その他", {{Command::OPEN_DOWNLOAD_PAGE, "最新版のダウンロードはこちらへ"}}),
};

const DialogTemplate kProgramEditorDialog{"PROG_EDIT_DLG", "編集", Column{
    Row{Button{ProgramEditorControl::RUN, "実行(F5)"}, Button{ProgramEditorControl::STOP, "停止(F6)"}, Space{}},
    TextArea{ProgramEditorControl::SOURCE},
}, {.resizable = true}};

// Names just the id and the height, so the list's other settings keep their defaults.
const DialogTemplate kProgramLogDialog{"PROG_LOG_DLG", "ログ", Column{
    List{.id = ProgramLogControl::LINES, .rows = 2},
}, {.resizable = true, .closeBox = true}};
// clang-format on

}  // namespace qz
