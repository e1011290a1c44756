/*
 * Builds the dialogs and menus of the sub-modes that animate. The four tool dialogs hand their own
 * fields to ToolsAround, which sets them between the transform toggles and the key buttons, so
 * only the middle part differs from one to the next. The motion list, the key timeline and the
 * sound list have templates of their own, which can be resized. The menus pass their items to the
 * builders in model_editors.h, which add the rest of the bar.
 */
#include "resources/motions.h"

#include "resources/model_editors.h"

namespace qz {

using namespace ui;

namespace {

using enum MotionTool;

// clang-format off
Item KeyFields3D() {
    // Rotation has four fields, x to w, and so sets the width of five columns. Space fills the end
    // of the position row, without which the rotation's label would move up into the free cell.
    // The grid greys itself, so it is greyed in both 3D dialogs.
    return Disabled(Grid{5, {
        Label{"座標"}, Edit{X}, Edit{Y}, Edit{Z}, Space{},
        Label{"角度"}, Edit{ROTATION_X}, Edit{ROTATION_Y}, Edit{ROTATION_Z}, Edit{ROTATION_W},
        Label{"拡縮"}, Edit{SCALE_X}, Edit{SCALE_Y}, Edit{SCALE_Z}, Space{},
    }});
}

Item KeyFields2D() {
    // Only X and Y are enabled. Position takes three cells and rotation two, which fills the first
    // row of five and starts the scale on the next.
    return Grid{5, {
        Label{"座標"}, Edit{X}, Edit{Y}, Disabled(Label{"角度"}), Disabled(Edit{ROTATION}),
        Disabled(Label{"拡縮"}), Disabled(Edit{SCALE_X}), Disabled(Edit{SCALE_Y}),
    }};
}

Item ColorFields() {
    return Row{
        Label{" 赤"}, Edit{RED, 3}, Label{" 緑"}, Edit{GREEN, 3}, Label{" 青"}, Edit{BLUE, 3},
        Label{"透明"}, Edit{ALPHA, 3},
    };
}

Item ToolsAround(Item keyFields) {
    // A control added here appears in all four tool dialogs.
    return Column{
        Row{Toggle{MOVE, "座標(T)"}, Toggle{ROTATE, "角度(R)"}, Toggle{SCALE, "拡縮(G)"}},
        std::move(keyFields),
        Row{Button{CREATE_KEY, "キー作成"}, Button{COPY_KEY, "コピー"}, Button{CUT_KEY, "カット"},
            Button{PASTE_KEY, "貼り付け"}, Button{DELETE_KEY, "消去"}},
        Row{Button{PLAY, "再生(A)"}, Button{STOP, "停止(A)"}, Disabled(CheckBox{kNoId, "ループ再生"})},
        Disabled(Row{
            Button{kNoId, "<<"}, Button{kNoId, "<"}, Button{kNoId, ">"}, Button{kNoId, ">>"},
            Button{kNoId, "縮小"}, Button{kNoId, "拡大"},
        }),
        Disabled(Row{Label{"名前"}, Edit{kNoId}, Label{"親"}, Combo{kNoId, 4}, Button{kNoId, "色選択"}}),
    };
}

}  // namespace

// The whole middle part is greyed, APPLY included, which leaves only the tools around it enabled.
const DialogTemplate kMotionToolDialog2D{"2D_MOTION_DLG", "モーション", ToolsAround(Disabled(Column{
    KeyFields2D(),
    CheckBox{kNoId, "キー単位で色やテクスチャを設定する"},
    ColorFields(),
    Row{Label{"テクスチャ"}, Combo{kNoId}, Button{APPLY, "決定"}},
}))};

// The key fields grey themselves, so the check box and APPLY are what is enabled in the middle
// part.
const DialogTemplate kMotionToolDialog3D{"3D_MOTION_DLG", "モーション", ToolsAround(Column{
    KeyFields3D(),
    Row{CheckBox{CHILDREN_FOLLOW, "子供も影響を受ける"}, Space{}, Button{APPLY, "決定"}},
})};

// The only one of the four with key and colour fields that can be typed into, and the only one
// whose APPLY is the default button.
const DialogTemplate kObjectToolDialog2D{"2D_OBJ_DLG", "モーション", ToolsAround(Column{
    KeyFields2D(),
    ColorFields(),
    Row{CheckBox{VISIBLE, "表示"}, Space{}, DefaultButton{APPLY, "決定"}},
})};

const DialogTemplate kObjectToolDialog3D{"3D_OBJ_DLG", "モーション", ToolsAround(Disabled(Column{
    KeyFields3D(),
    Row{Space{}, Button{APPLY, "決定"}},
}))};

// The ids are written with their enum because the short names in reach belong to MotionTool, which
// has an APPLY of its own.
const DialogTemplate kMotionListDialog{"MOTION_LIST_DLG", "モーションリスト", Column{
    Row{Label{"", MotionListControl::NUMBER, 6}, Edit{MotionListControl::NAME, 16, kShortField}},
    Row{Label{"フレームNo  0 ～"}, Edit{MotionListControl::LENGTH}},
    Row{DefaultButton{MotionListControl::APPLY, "決定"}, Button{MotionListControl::ADD, "追加"},
        Disabled(Button{kNoId, "消去"}), Disabled(Button{kNoId, "閉じる"})},
    List{MotionListControl::MOTIONS, Selection::SINGLE, 26, 3},
}, {.resizable = true}};

const DialogTemplate kKeyTimelineDialog{"MOTION_KEY_DLG", "キーフレーム", Canvas{{90, 60}}, {.resizable = true}};

const DialogTemplate kSoundListDialog{"MOTION_WAVE_DLG", "効果音 一覧", Column{
    Row{Button{SoundListControl::ADD, "追加"}, Disabled(Button{kNoId, "上書き"}),
        Disabled(Button{kNoId, "消去"}), Disabled(Button{kNoId, "閉じる"})},
    List{SoundListControl::SOUNDS, Selection::SINGLE, 26, 4},
}, {.resizable = true}};
// clang-format on

Menu MotionMenu2D() {
    // Both items have kNoId and so carry no MotionCommand, unlike the items with the same captions
    // in the 3D menu.
    return BoneModel2DMenu({{kNoId, "効果音 一覧"}, {kNoId, "モーションデータをコピーする"}});
}

Menu MotionMenu3D() {
    // PolyModelMenu puts the View menu in front of these three items.
    return PolyModelMenu({{MotionCommand::COPY_MOTIONS, "モーションデータをコピーする"},
                          {MotionCommand::FREEZE, "フリーズ"},
                          {MotionCommand::SHOW_SOUNDS, "効果音 一覧"}});
}

}  // namespace qz
