/*
 * Describes the preview's menu, the file types offered when a model is opened, and the render
 * dialog. The menu spells out its own file submenu from the shared Command enum and adds one
 * command of its own, PreviewCommand::RENDER.
 */
#include "resources/preview.h"

#include "resources/commands.h"

namespace qz {

using namespace ui;

// clang-format off
const Menu kPreviewMenu{
    Submenu("ファイル", {
        {Command::OPEN_ANY_MODEL, "読み込み"},
        kSeparator,
        {Command::OPEN_QZP, "読み込み ( QZP -> 2000.08 ～ 2005 )"},
        {Command::IMPORT_DXF, "読み込み ( DXF )"},
        {Command::IMPORT_LWO, "読み込み ( LWO -> LightWave 5.6 )"},
        {Command::IMPORT_MQO, "読み込み ( MQO -> メタセコイア 2.2.3 )"},
        {Command::IMPORT_MX, "読み込み ( MX -> HSP 2.55 )"},
        {Command::IMPORT_ROK, "読み込み ( ROK -> 六角大王 5.25 )"},
        {Command::IMPORT_X, "読み込み ( X -> DirectX 9 )"},
        kSeparator,
        {Command::SAVE_QZP, "　保存　  ( QZP -> Quazibo 2005 )"},
        {Command::EXPORT_LWO, "　保存　  ( LWO -> LightWave 5.6 )"},
        {Command::EXPORT_MX, "　保存　  ( MX -> HSP 2.55 )"},
        {Command::EXPORT_X, "　保存　  ( X -> DirectX 9 )"},
        kSeparator,
        {Command::EXIT, "　終了"},
    }),
    {PreviewCommand::RENDER, "レンダリング"},
    {Command::OPEN_OPTIONS, "オプション"},
    Submenu("その他", {{Command::OPEN_DOWNLOAD_PAGE, "最新版のダウンロードはこちらへ"}}),
};

// The first entry matches every file, and the other seven stand for the formats that the menu can
// open one by one. A format added to the menu needs an entry here too. Extensions are written
// without a dot.
const std::vector<FileFilter> kModelFileFilters{
    {"すべてのファイル", "*"},
    {"\t\tDXF", "DXF"},
    {"\t\tLWO ( LightWave 5.6 )", "LWO"},
    {"\t\tMQO ( メタセコイア 2.2.3 )", "MQO"},
    {"\t\tMX　 ( HSP 2.55 )", "MX"},
    {"\t\tROK ( 六角大王 5.25 )", "ROK"},
    {"\t\tX　　 ( DirectX )", "X"},
    {"\t\tQZP ( Quazibo 2003.03 ～ 2004 )", "QZP"},
};

using enum PreviewRenderControl;

// RENDER is here the dialog's button, PreviewRenderControl::RENDER, and not the menu command of
// the same name.
const DialogTemplate kPreviewRenderDialog{"PREVIEW_RENDER_DLG", "レンダリング", Column{
    Row{Label{"ファイル名"}, Edit{FILE_NAME, 28}},
    Row{Space{}, DefaultButton{RENDER, "レンダリング"}, Button{CLOSE, "閉じる"}},
}, {.closeBox = true}};
// clang-format on

}  // namespace qz
