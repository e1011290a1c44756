/*
 * Holds the fixed texts of the mesh edits: the messages that tell why an edit did nothing, and the
 * labels that name an edit for undo. The labels end in the sub-mode's name in brackets, which
 * tells them from those of other sub-modes. All are inline constants, so a source file needs only
 * this header to use them.
 */
#pragma once

#include <string_view>

#include "base/format.h"

namespace qz {

// Why an edit of the modelling sub-mode did nothing.
inline constexpr std::string_view kNeedsFaceMode = "面選択モードで、利用できます。";
// Differs from kNeedsFaceMode by a comma only, so a change of wording has to be made in both.
inline constexpr std::string_view kCopyNeedsFaceMode = "面選択モードで利用できます。";
inline constexpr std::string_view kOnlyQuadsSplit = "４角形のみ分割できます。";
// The text asks for two or more vertices, not for exactly two.
inline constexpr std::string_view kSelectTwoVertices = "２つ以上頂点を選択して下さい。";

// The undo labels of the edits.
inline constexpr std::string_view kDeleteLeftHalfLabel = "左半分消 ( モデリング )";
inline constexpr std::string_view kFlipFacesLabel = "反転 ( モデリング )";
inline constexpr std::string_view kBreakFacesLabel = "面撤去 ( モデリング )";
inline constexpr std::string_view kExtrudeFacesLabel = "面押出し ( モデリング )";
inline constexpr std::string_view kOptimizeModelLabel = "最適化 ( モデリング )";
inline constexpr std::string_view kRotateCornerColorsLabel = "色No回転 ( モデリング )";
inline constexpr std::string_view kSplitQuadsLabel = "分割 ( モデリング )";
inline constexpr std::string_view kDeleteSelectionLabel = "消去 ( モデリング )";
// Merging has one button, MERGE, but two labels, for vertices and for faces.
inline constexpr std::string_view kMergeVerticesLabel = "統合:頂点 ( モデリング )";
inline constexpr std::string_view kMergeFacesLabel = "統合:面 ( モデリング )";
inline constexpr std::string_view kCutLabel = "カット ( モデリング )";
inline constexpr std::string_view kCopyLabel = "コピー ( モデリング )";
inline constexpr std::string_view kPasteLabel = "ペースト ( モデリング )";
inline constexpr std::string_view kCreateFaceLabel = "作成 ( モデリング )";
inline constexpr std::string_view kApplyColorLabel = "決定ボタン ( モデリング )";
inline constexpr std::string_view kChooseColorLabel = "カラー ( モデリング )";
inline constexpr std::string_view kTypedCoordinatesLabel = "数値入力 ( モデリング )";
// With the primitive's caption, or the name of the added file.
inline constexpr Pattern kAddModelLabel = "%s ( モデリング )";

}  // namespace qz
