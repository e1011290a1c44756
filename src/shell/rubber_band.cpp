/*
 * Turns a mouse drag in a flat view into a rectangle, and selects or deselects what lies in it.
 * The rectangle is not stored: CurrentBand works it out anew from the mouse state, so selecting
 * and drawing go by the same one. A move touches just what is inside the present band, so
 * shrinking it does not give back what a larger one took.
 */
#include "shell/rubber_band.h"

#include "shell/editor_tools.h"
#include "shell/input_state.h"
#include "shell/mesh_on_screen.h"
#include "shell/mesh_selection.h"
#include "shell/views.h"

namespace qz {
namespace {

struct RubberBand {
    Point low;
    Point high;
    bool selects = true;

    bool Holds(const auto& point) const {
        // Strict on all four sides: a band from 10 to 20 holds 19 but not 20, and a press without
        // movement holds nothing.
        return low.x < point.x && point.x < high.x && low.y < point.y && point.y < high.y;
    }
};

std::optional<RubberBand> CurrentBand() {
    const MouseState& mouse = Mouse();
    if (!(mouse.LeftAlone() || mouse.RightAlone()) || !IsFlatView(ActiveView()))
        return std::nullopt;
    const Point from = ToOverlay(mouse.pressOrigin);
    const Point to = ToOverlay(mouse.cursor);
    // Exactly one of the two buttons is down here, so the left one alone decides between selecting
    // and deselecting.
    return RubberBand{{std::min(from.x, to.x), std::min(from.y, to.y)},
                      {std::max(from.x, to.x), std::max(from.y, to.y)},
                      mouse.left};
}

void TakeFaces(const RubberBand& band, const MeshOnScreen& shown) {
    SelectionBuffers& selection = Selection();
    const auto isInside = [&](const PolyFaceCorner& corner) { return band.Holds(shown.At(corner)); };
    for (int index = 0; index < CountOf(shown.mesh.faces); ++index) {
        const PolyFace& face = shown.mesh.faces[index];
        if (!face.live || face.cornerCount == 0)
            continue;
        // One corner or the centre is enough, so a small band in the middle of a large face still
        // takes it.
        if (std::ranges::any_of(face.Corners(), isInside) || band.Holds(shown.CenterOf(face)))
            SetFaceSelected(shown.mesh, selection, index, band.selects);
    }
    // Runs once after the loop, when the selection of the faces is settled.
    SelectVerticesOfFaces(shown.mesh, selection);
}

void TakeVertices(const RubberBand& band, const MeshOnScreen& shown) {
    auto& selected = Selection().vertices;
    ForEachUsedVertex(shown.mesh, [&](int vertex) {
        if (band.Holds(shown.points[vertex]))
            selected[vertex] = band.selects;
    });
}

void ApplyBand(void (*take)(const RubberBand&, const MeshOnScreen&)) {
    const auto band = CurrentBand();
    if (!band)
        return;
    if (const auto shown = CurrentMeshIn(ActiveView()))
        take(*band, *shown);
}

}  // namespace

void RubberBandSelect() {
    if (Tools().Selects())
        ApplyBand(Selection().faceSelectMode ? TakeFaces : TakeVertices);
}

void RubberBandSelectVertices() {
    ApplyBand(TakeVertices);
}

void DrawRubberBand() {
    if (const auto band = CurrentBand(); band && Views().drawn == Views().active)
        DrawScreenRect(band->low, band->high, band->selects ? Rgba{0, 0, 255} : Rgba{255, 0, 0});
}

}  // namespace qz
