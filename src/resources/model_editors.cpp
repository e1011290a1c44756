/*
 * Builds what the model editors share: the sub-mode selectors, the layer and undo dialogs, and the
 * menu bars. The menu bars come from EditorMenu, which frames a mode's own items with a File menu
 * in front and the common entries behind. PolyModelMenu and BoneModel2DMenu choose the File items
 * and pass the rest on to it, so a common entry needs changing in one place.
 */
#include "resources/model_editors.h"

#include "resources/commands.h"

namespace qz {

using namespace ui;
using enum SubModeButton;
using enum UndoControl;

namespace {

// clang-format off
Item SubModeButtons() {
    return Column{
        Toggle{OBJECT, "オブジェクト"},
        Disabled(Toggle{kNoId, "ワンスキン"}),
        Toggle{MODELING, "モデリング"},
        Toggle{TEXTURE, "テクスチャ"},
        Toggle{BONE, "ボーン"},
        Toggle{WEIGHT, "ウエイト"},
        Toggle{MOTION, "モーション"},
    };
}

}  // namespace

const DialogTemplate kSubModeDialog2D{"MODEL_2D_DLG", " ２Ｄモデル", SubModeButtons()};
const DialogTemplate kSubModeDialog3D{"MODEL_3D_DLG", " ３Ｄモデル", SubModeButtons()};

// Ids count from 0 and captions from 1: the button "10" has the id 9.
const DialogTemplate kLayerDialog{"LAYER_DLG", "レイヤー", Row{
    Toggle{0, "1"}, Toggle{1, "2"}, Toggle{2, "3"}, Toggle{3, "4"}, Toggle{4, "5"},
    Toggle{5, "6"}, Toggle{6, "7"}, Toggle{7, "8"}, Toggle{8, "9"}, Toggle{9, "10"},
}};

const DialogTemplate kUndoDialog{"UNDO_DLG", "アンドゥ＆リドゥ", Column{
    Row{Button{UNDO, "アンドゥ(U)"}, Button{REDO, "リドゥ( I )"}},
    List{STEPS, Selection::SINGLE, 26, 5},
    Disabled(Row{Button{kNoId, "決定"}, Button{kNoId, "閉じる"}}),
}, {.resizable = true}};
// clang-format on

Menu EditorMenu(Menu fileItems, const Menu& own) {
    // The separator sets Exit apart from the mode's File items. Without any, it would stand at the
    // top of the menu.
    if (!fileItems.empty())
        fileItems.push_back(kSeparator);
    fileItems.push_back({Command::EXIT, "終了"});
    Menu menu{Submenu("ファイル", std::move(fileItems))};
    menu.insert(menu.end(), own.begin(), own.end());
    menu.push_back({Command::OPEN_OPTIONS, "オプション"});
    menu.push_back(Submenu("その他", {{Command::OPEN_DOWNLOAD_PAGE, "最新版のダウンロードはこちらへ"}}));
    return menu;
}

MenuItem AddViewMenu() {
    return Submenu("View", {{Command::ADD_VIEW, "追加"}});
}

Menu PolyModelMenu(const Menu& own) {
    // View goes before the mode's own items, so the bar reads File, View, own items, Options and
    // the last submenu.
    Menu items{AddViewMenu()};
    items.insert(items.end(), own.begin(), own.end());
    return EditorMenu({{Command::OPEN_QZP, "読み込み ( QZP )"},
                       {Command::SAVE_QZP, "　保存　  ( QZP )"},
                       {Command::NEW_POLY_MODEL, "新規作成"}},
                      items);
}

// Unlike PolyModelMenu, this adds no View menu to the mode's own items.
Menu BoneModel2DMenu(const Menu& own) {
    return EditorMenu({{Command::OPEN_QZB, "読み込み ( QZB )"},
                       {Command::SAVE_QZB, "　保存　  ( QZB )"},
                       {Command::NEW_BONE_MODEL_2D, "新規作成"}},
                      own);
}

}  // namespace qz
