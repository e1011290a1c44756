/*
 * Declares the 3D modelling palette and the coordinate dialog, with their control ids and the
 * patterns and labels that go with them. ModelingControl serves the 2D palette as well, so some of
 * its ids are used by only one of the two. The order of the ids matters and not just their names,
 * because the primitives are matched to their names by position.
 */
#pragma once

#include <array>
#include <string_view>

#include "base/format.h"
#include "platform/ui/dialog_template.h"
#include "resources/mesh_edits.h"

namespace qz {

enum class ModelingControl {
    SELECT_VERTICES,
    SELECT_FACES,
    SELECT_ALL,
    INVERT_SELECTION,
    DELETE_LEFT_HALF,
    MOVE,
    ROTATE,
    SCALE,
    DELETE,
    FLIP,
    CREATE_FACE,
    SPLIT,
    BREAK,
    MERGE,
    EXTRUDE,
    OPTIMIZE,
    ROTATE_COLORS,
    COPY,
    CUT,
    PASTE,
    // TRIANGLE to CONE must stay together and in this order. A primitive's index in
    // kPrimitiveNames is its distance from TRIANGLE: CUBE gives 22 - 20 = 2, which is "立方体".
    TRIANGLE,
    QUAD,
    CUBE,
    SPHERE,
    CYLINDER,
    CONE,
    FREE_CREATION,
    ADD_FILE,
    LOAD,
    SAVE,
    CHOOSE_COLOR,
    RED,
    GREEN,
    BLUE,
    ALPHA,
    APPLY_COLOR,
    LIGHTING,
    EDGES,
    VERTEX_COLORS,
    NO_AUTO_SELECT,
    SHOW_NORMALS,
    VIEW_PLANE,
    NORMALS,
    GIZMO_AXIS,
    SELECTION_COUNT,
    VERTEX_COUNT,
    NORMAL_COUNT,
    COLOR_COUNT,
    UV_COUNT,
    // Standing last, it stays outside the run of primitives that kPrimitiveNames covers; put among
    // them, it would shift the names.
    CIRCLE,
};
extern const ui::DialogTemplate kModelingDialog;

// The vertex colour's chooser, fields and button, as both editors' palettes have them.
ui::Item VertexColorGroup();

// The primitives, in the order of their buttons from TRIANGLE on. Each is a model file of that name.
inline constexpr std::array<std::string_view, 6> kPrimitiveNames{"３角形", "４角形", "立方体",
                                                                 "球",     "円柱",   "円錐"};
inline constexpr std::string_view kPrimitiveFolder = "プリミティブ";

enum class CoordinateControl { X, Y, Z, APPLY };
extern const ui::DialogTemplate kCoordinateDialog;

// The spaces around the captions bring the four numbers into one column, if a full-width letter
// counts as two. A count of 12 gets three blanks in front, and one of more than five digits widens
// the text.
inline constexpr Pattern kVertexCountText = "頂点数  %5d";
inline constexpr Pattern kNormalCountText = "法線数  %5d";
inline constexpr Pattern kColorCountText = " 色数   %5d";
inline constexpr Pattern kUvCountText = "ＵＶ数  %5d";
// This and the next have two places of four digits around a slash, like the starting text of the
// SELECTION_COUNT label.
inline constexpr Pattern kSelectedFacesText = "面  %4d / %4d";
inline constexpr Pattern kSelectedCornersText = "頂点  %4d / %4d";
inline constexpr Pattern kColorFieldText = "%d";

inline constexpr std::string_view kOpenAddedModelTitle = "読み込む QZP ファイルを選択して下さい";

inline constexpr std::string_view kMoveLabel = "移動 ( モデリング )";
inline constexpr std::string_view kRotateLabel = "回転 ( モデリング )";
inline constexpr std::string_view kScaleLabel = "拡大 ( モデリング )";
inline constexpr Pattern kFreeCreationLabel = "自由作成:%d ( モデリング )";

}  // namespace qz
