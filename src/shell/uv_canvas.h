#pragma once

#include <optional>
#include <string_view>

#include "model/mesh.h"
#include "platform/image.h"
#include "platform/ui/input.h"
#include "shell/context.h"
#include "shell/input_state.h"
#include "shell/panel_painter.h"

namespace qz {

// The UV canvas of the texture dialogs: the texture at a zoom, with the UV layout of the current group over
// it, edited with the mouse. The 2D and the 3D editor each give it their own mesh.

// What a left drag on the canvas does. A projection button leaves its own value here (the three planar ones)
// or that of the side view (the others), which then only names the undo step.
enum class UvTool {
    FRONT = 0,
    TOP = 1,
    SIDE = 2,
    HAND_EDITED = 10,
    SELECT = 11,
    MOVE = 12,
    ROTATE = 13,
    SCALE = 14
};

inline constexpr float kLeastUvCanvasScale = 0.25f;
inline constexpr float kMostUvCanvasScale = 128.0f;

// These last while the program runs. The drag's points are in canvas units: pixels divided by the scale.
struct UvCanvasState {
    float scale = 1.0f;  // Canvas pixels for each texture pixel, a power of two.
    Point offset;        // Where the texture's top left pixel lies on the canvas.
    int shownTexture = -1;
    int listedTexture = -1;  // The row that the texture list last showed or was clicked to.
    UvTool tool = UvTool::FRONT;
    UvTool rememberedTool = UvTool::MOVE;  // Of the three that edit UVs.
    MouseState mouse;
    Point previous;
    Point bandFrom;
    Point bandTo;
};

inline UvCanvasState& UvCanvas() {
    return StateOf<UvCanvasState>();
}

// The texture's centre stays where it is. Nothing past the least or the most scale.
void ZoomUvCanvasIn(UvCanvasState& canvas, Size texture);
void ZoomUvCanvasOut(UvCanvasState& canvas, Size texture);
void CenterUvCanvas(UvCanvasState& canvas, Size texture, Size canvasSize);

// The step that a drag with the canvas's tool records, if any: "ＵＶ移動 ( テクスチャ )" and the like.
std::optional<std::string_view> UvToolLabel(UvTool tool);
// The step that dragging a planar projection records: "ＵＶ正面 ( テクスチャ )" and the like.
std::string_view PlanarProjectionLabel(UvProjection projection);

// What the canvas shows and edits: a group of a mesh, and the texture in one of the mesh's entries.
struct UvCanvasTarget {
    Mesh* mesh = nullptr;  // Null when there is none.
    int group = 0;
    int texture = 0;
    void (*remap)(Mesh& mesh, int group) = nullptr;  // Recomputes the group's UVs by its projection.
};

// The faces of the group whose vertices are all selected show their UVs; only those can be selected.
bool ShowsUvsOf(const Mesh& mesh, const SelectionBuffers& selection, int group, int face);
// The UVs of faces that are not selected are let go.
void DropUvsOfUnselectedFaces(const Mesh& mesh, int group, SelectionBuffers& selection);

// Handles a mouse event on the canvas. True when it changed the mesh; the release of the left button then
// records the step.
bool HandleUvCanvasMouse(const ui::MouseEvent& event, const UvCanvasTarget& target, Size canvasSize);

struct UvCanvasPicture {
    const Mesh& mesh;
    int group;
    int texture;
    const Image& preview;  // The texture's pixels, at the size of its image.
    const UvCanvasState& canvas;
    const SelectionBuffers& selection;
};

void PaintUvCanvas(PanelPainter& painter, const UvCanvasPicture& picture);

}  // namespace qz
