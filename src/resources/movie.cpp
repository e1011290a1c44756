/*
 * Builds the movie editor's menu and dialogs as constant templates of nested rows, columns and
 * grids. The functions in the unnamed namespace make the blocks that the item dialogs have in
 * common, so a change to one of them reaches every dialog that calls it. A control that other code
 * has to reach carries an enumerator as its id, while the others carry kNoId. The names of
 * MovieItemControl are used bare and those of the other enums are qualified, because a name such
 * as FILE_NAME exists in two of them.
 */
#include "resources/movie.h"

#include "resources/commands.h"
#include "resources/model_editors.h"

namespace qz {

using namespace ui;
using enum MovieItemControl;

namespace {

// The value rows and the single ROTATION_Z labels share this width, so a change applies to them
// together.
constexpr int kValueWidth = 10;

// The value labels start empty but have ids, so their text can be set later. A Label takes its
// text before its id, whereas Button, Edit and Toggle take the id first. As labels, the values can
// be read in the dialog but not typed.
Item ValueRow(std::string_view caption, MovieItemControl x, MovieItemControl y, MovieItemControl z) {
    return Row{Label{caption}, Label{"", x, kValueWidth}, Label{"", y, kValueWidth},
               Label{"", z, kValueWidth}};
}

// For the 2D kinds. POSITION_Z and SCALE_Z are then absent from the dialog, so code that fills the
// labels has to allow for that.
Item ValueRow(std::string_view caption, MovieItemControl x, MovieItemControl y) {
    return Row{Label{caption}, Label{"", x, kValueWidth}, Label{"", y, kValueWidth}};
}

// The six children fill two columns pairwise and make three rows: name, file and motion file.
// Adding or dropping a single child would shift the later captions against their fields. Callers
// vary the caption of the file button, but its id stays FILE_BUTTON.
Item NameAndFile(std::string_view fileButton) {
    return Grid{2,
                {
                    Label{"名前"},
                    Edit{NAME, 24, kShortField},
                    Button{FILE_BUTTON, fileButton},
                    Label{"", FILE_NAME, 24},
                    Disabled(Button{kNoId, "モーション( QZM )"}),
                    Label{"", MOTION_FILE, 24},
                }};
}

// With choosesMotion false the combo box keeps its place and its MOTION id but is disabled, so the
// layout is the same for each kind. The key list does not depend on the flag.
Item MotionAndKeys(bool choosesMotion) {
    Item motion = Combo{MOTION, 30};
    return Column{
        Row{Label{"モーション"}, choosesMotion ? motion : Disabled(motion)},
        Label{"キー"},
        List{KEYS, Selection::SINGLE, 36, 8},
    };
}

// Only APPLY can be acted on here; the close button is disabled and has no id.
Item Buttons() {
    return Row{Space{}, DefaultButton{APPLY, "決定"}, Disabled(Button{kNoId, "閉じる"})};
}

// SHADOW_3D is the one check box of the two with an id, so it is the only one whose state code can
// ask for.
Item Shadows() {
    return Row{Disabled(CheckBox{kNoId, "２Ｄシャドウ"}), CheckBox{SHADOW_3D, "３Ｄシャドウ"}};
}

// A function, so that the QZO and the QZP template each get a tree of their own from one
// description. Unlike the 2D dialogs it has the Z labels and the shadow boxes.
Item Model3DDialog() {
    return Column{
        NameAndFile("モデル( QZP )"),
        ValueRow("位置", POSITION_X, POSITION_Y, POSITION_Z),
        ValueRow("拡縮", SCALE_X, SCALE_Y, SCALE_Z),
        Shadows(),
        MotionAndKeys(true),
        Buttons(),
    };
}

}  // namespace

// clang-format off
const Menu kMovieMenu = EditorMenu(
    {{Command::OPEN_QZV, "読み込み ( QZV ) ムービーファイル"},
     {Command::SAVE_QZV, "　保存　  ( QZV )"},
     {MovieCommand::NEW_MOVIE, "新規作成"}},
    {AddViewMenu(),
     Submenu("アイテム", {
         {MovieCommand::ADD_IMAGE, "２Ｄイメージ 追加"},
         {MovieCommand::ADD_QZA, "２Ｄモデル QZA 追加"},
         {MovieCommand::ADD_QZB, "２Ｄモデル QZB 追加"},
         {MovieCommand::ADD_QZP, "３Ｄモデル QZP 追加"},
         {MovieCommand::ADD_QZP, "エフェクト 追加"},
         {MovieCommand::ADD_SOUND, "効果音 追加"},
         {MovieCommand::ADD_MESSAGE, "メッセージ 追加"},
         kSeparator,
         {kNoId, "コピー"},
         {MovieCommand::CLEAR_ITEM, "消去"},
     }),
     {MovieCommand::OPEN_RENDER, "レンダリング"}});

// Each tool over its curve, so that the dialog stays low enough for the timeline on a small desktop.
const DialogTemplate kMovieToolDialog{"MOVIE_DLG", "ムービー", Grid{3, {
    Toggle{MovieToolControl::MOVE, "移動(T)"},
    Toggle{MovieToolControl::ROTATE, "回転(R)"},
    Toggle{MovieToolControl::SCALE, "拡縮(G)"},
    Disabled(Button{MovieToolControl::MOVE_CURVE, kMoveCurve}),
    Disabled(Button{MovieToolControl::ROTATION_CURVE, kRotationCurve}),
    Disabled(Button{kNoId, "拡大 : 曲線"}),
    Disabled(Button{kNoId, "アンドゥ"}),
    Disabled(Button{kNoId, "リドゥ"}),
}}};

// The captions "<" and ">" occur twice. The pair beside the scroll bar is disabled and has no id,
// and the second pair is PREVIOUS and NEXT, so tell a button by its id and not by its caption.
// LENGTH has a button to confirm it, APPLY_LENGTH, while the two edits of the play range have
// none.
const DialogTemplate kMovieTimelineDialog{"MOVIE_KEY_DLG", "キーフレーム", Column{
    Row{
        Label{"", MovieTimelineControl::FRAME, 6},
        ScrollBar{MovieTimelineControl::SCROLL, 60},
        Disabled(Button{kNoId, "<"}), Disabled(Button{kNoId, ">"}),
        Button{MovieTimelineControl::FIRST, "<<<"},
        Button{MovieTimelineControl::PREVIOUS_KEY, "<<"},
        Button{MovieTimelineControl::PREVIOUS, "<"},
        Button{MovieTimelineControl::NEXT, ">"},
        Button{MovieTimelineControl::NEXT_KEY, ">>"},
        Button{MovieTimelineControl::LAST, ">>>"},
        Button{MovieTimelineControl::ZOOM_OUT, "縮小"},
        Button{MovieTimelineControl::ZOOM_IN, "拡大"},
    },
    Row{
        Button{MovieTimelineControl::CREATE_KEY, "キー作成"},
        Button{MovieTimelineControl::DELETE_KEY, "消去"},
        Button{MovieTimelineControl::COPY, "コピー"},
        Button{MovieTimelineControl::CUT, "カット"},
        Button{MovieTimelineControl::PASTE, "貼り付け"},
        Label{"長さ"}, Edit{MovieTimelineControl::LENGTH, 6},
        Button{MovieTimelineControl::APPLY_LENGTH, "決定"},
        Button{MovieTimelineControl::PLAY, "再生"},
        Button{MovieTimelineControl::STOP, "停止"},
        Edit{MovieTimelineControl::RANGE_START, 6}, Label{"～"}, Edit{MovieTimelineControl::RANGE_END, 6},
        CheckBox{MovieTimelineControl::LOOP, "繰り返し"},
        CheckBox{MovieTimelineControl::CHAIN, "次のQZVへ(編集用)"},
        Space{},
    },
    Canvas{{620, 120}},
}, {.resizable = true}};

// The only item dialog with colour fields. They are edits, so they can be typed, unlike the
// position, rotation and scale labels above them.
const DialogTemplate kMovieImageDialog{"MOVIE_IMG_DLG", "２Ｄイメージ", Column{
    NameAndFile("イメージファイル"),
    ValueRow("位置", POSITION_X, POSITION_Y),
    Row{Label{"回転"}, Label{"", ROTATION_Z, kValueWidth}},
    ValueRow("拡縮", SCALE_X, SCALE_Y),
    Row{Label{"色 R"}, Edit{RED, 4}, Label{"G"}, Edit{GREEN, 4}, Label{"B"}, Edit{BLUE, 4},
        Label{"A"}, Edit{ALPHA, 4}},
    MotionAndKeys(false),
    Buttons(),
}};

// Besides the captions, it differs from the QZB dialog in two ways: it has no ROTATION_Z label,
// and its motion combo box is disabled.
const DialogTemplate kMovieQzaDialog{"MOVIE_QZA_DLG", "２Ｄモデル( QZA )", Column{
    NameAndFile("モデル( QZA )"),
    ValueRow("位置", POSITION_X, POSITION_Y),
    ValueRow("拡縮", SCALE_X, SCALE_Y),
    MotionAndKeys(false),
    Buttons(),
}};

// The only 2D item dialog whose motion combo box is enabled.
const DialogTemplate kMovieQzbDialog{"MOVIE_QZB_DLG", "２Ｄモデル( QZB )", Column{
    NameAndFile("モデル( QZB )"),
    ValueRow("位置", POSITION_X, POSITION_Y),
    Row{Label{"回転"}, Label{"", ROTATION_Z, kValueWidth}},
    ValueRow("拡縮", SCALE_X, SCALE_Y),
    MotionAndKeys(true),
    Buttons(),
}};

// Both 3D dialogs hold the same control ids, so code that fills one of them fits the other.
const DialogTemplate kMovieQzoDialog{"MOVIE_QZO_DLG", "３Ｄモデル( QZO )", Model3DDialog()};
const DialogTemplate kMovieQzpDialog{"MOVIE_QZP_DLG", "３Ｄモデル( QZP )", Model3DDialog()};

// Has neither edits nor APPLY: the six labels only show the eye and the target.
const DialogTemplate kMovieCameraDialog{"MOVIE_CAM_DLG", "カメラ", Column{
    ValueRow("視点", EYE_X, EYE_Y, EYE_Z),
    ValueRow("注視点", TARGET_X, TARGET_Y, TARGET_Z),
}};

// Each of the two files has a label, empty until its text is set, and one button to choose and one
// to clear. The header has two texts for each label, one with a file name and one for no file.
const DialogTemplate kMovieSceneDialog{"MOVIE_SCENE_DLG", "シーン", Column{
    Label{"", BGM, 40},
    Row{Button{CHOOSE_BGM, "BGM選択"}, Button{CLEAR_BGM, "BGM解除"}, Space{}},
    Label{"", NEXT_MOVIE, 40},
    Row{Button{CHOOSE_NEXT_MOVIE, "次のQZV選択"}, Button{CLEAR_NEXT_MOVIE, "解除"}, Space{}},
}};

// APPLY is also the confirm button's id in the message dialog and in the model dialogs, so the id
// alone does not tell which dialog was confirmed.
const DialogTemplate kMovieSoundDialog{"MOVIE_WAVE_DLG", "効果音", Column{
    List{SOUNDS, Selection::SINGLE, 40, 16},
    Row{Button{SOUND_FOLDER, "フォルダ"}, Button{SOUND_FILE, "効果音( WAV )"}, Space{},
        DefaultButton{APPLY, "決定"}},
}};

// One edit serves the whole list, which has a single selected row. It is a kLongField, where the
// item names are a kShortField.
const DialogTemplate kMovieMessageDialog{"MOVIE_MES_DLG", "メッセージ", Column{
    List{MESSAGES, Selection::SINGLE, 40, 16},
    Edit{MESSAGE, 40, kLongField},
    Row{Space{}, DefaultButton{APPLY, "決定"}},
}};

// The enum has to be spelled out here. A bare FILE_NAME would still compile, but as
// MovieItemControl::FILE_NAME, and would give the edit the wrong id.
const DialogTemplate kMovieRenderDialog{"MOVIE_RENDER_DLG", "レンダリング", Column{
    Row{Label{"ファイル名"}, Edit{MovieRenderControl::FILE_NAME, 24}},
    Button{MovieRenderControl::RENDER_SCENE, "このシーンのみレンダリング"},
    Row{Label{"フレーム"}, Edit{MovieRenderControl::RANGE_START, 6}, Label{"～"},
        Edit{MovieRenderControl::RANGE_END, 6}, Button{kNoId, "連続レンダリング"}},
    Row{Label{"描画間隔"}, Edit{MovieRenderControl::INTERVAL, 4}, Space{}},
    Button{MovieRenderControl::RENDER_AVI, "ＡＶＩ 形式で保存する"},
    Row{Space{}, Button{MovieRenderControl::CLOSE, "閉じる"}},
}};
// clang-format on

}  // namespace qz
