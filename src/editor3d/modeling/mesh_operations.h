#pragma once

#include <optional>
#include <string_view>

#include "model/poly_model.h"
#include "shell/context.h"

namespace qz {

// The edits of the modelling sub-mode: functions of a model and its selection, which know nothing of
// windows. Each recomputes the normals where it changes geometry. One whose result would not fit into the
// model's tables changes nothing and says so.

struct MeshEditOutcome {
    bool changed = false;      // Whether the model was altered.
    std::string_view message;  // For the person, when there is one.
    bool refused = false;      // The edit could not be done at all, and is no step of the history.
};

// Those that need face selection refuse in vertex selection, some with a message. What the caller sets
// afterwards (the move tool after extruding, optimising and adding; the marked face) is not done here.

// Takes away the faces with no corner right of the middle, and clears the selection.
MeshEditOutcome DeleteLeftHalf(PolyModel& model, SelectionBuffers& selection);
// Turns the selected faces round; a corner's normal index stays in its place.
MeshEditOutcome FlipSelectedFaces(PolyModel& model, const SelectionBuffers& selection);
// Each selected face becomes one point face for each of its corners.
MeshEditOutcome BreakSelectedFaces(PolyModel& model, const SelectionBuffers& selection);
// The new cap stands off by half a unit at this zoom. Each selected face becomes its cap, with a wall of
// quads down to its old ring, whose vertices are let go.
MeshEditOutcome ExtrudeSelectedFaces(PolyModel& model, SelectionBuffers& selection, float viewZoom);
// Welds the model: only live faces are kept, and each position, colour and UV that they use once.
MeshEditOutcome OptimizeModel(PolyModel& model, SelectionBuffers& selection);
MeshEditOutcome RotateCornerColors(PolyModel& model, const SelectionBuffers& selection);
// Cuts each selected quad into four selected quads. A selected triangle gives the message, and the quads are
// still cut.
MeshEditOutcome SplitSelectedQuads(PolyModel& model, SelectionBuffers& selection);
// The selected faces, or the corners of the selected vertices; the selection is cleared.
MeshEditOutcome DeleteSelection(PolyModel& model, SelectionBuffers& selection);
// Vertices: refused unless 2 corners or more are selected. Faces: `changed` tells whether any two were
// merged, and the normals are recomputed in any case.
MeshEditOutcome MergeSelection(PolyModel& model, SelectionBuffers& selection);
// From the first four corners of the selected vertices, in the order of the faces.
MeshEditOutcome CreateFaceFromSelection(PolyModel& model, const SelectionBuffers& selection);
// The colour is put into the table unless it is there, even when no corner is selected.
MeshEditOutcome ApplyColorToSelection(PolyModel& model, const SelectionBuffers& selection, Color color);

// Sets the coordinates that are given of the selected vertices of live faces.
MeshEditOutcome SetSelectedCoordinates(PolyModel& model, const SelectionBuffers& selection,
                                       std::optional<float> x, std::optional<float> y,
                                       std::optional<float> z);

// How another model joins the current one.
struct ModelPlacement {
    Vec3 offset;            // Added to each position, with z subtracted as the views show it.
    float scale = 1.0f;     // Applied to the source's positions first.
    bool automaticWeights;  // Primitives are handed to the nearest bones; a model file keeps its weights.
    int group = 0;
};

// A primitive is half a unit in size in the last view window, around the point that it looked at.
ModelPlacement PrimitivePlacement(Vec3 viewFocus, float viewZoom, int group);
// A model file keeps its size, and is moved by the active view's pan.
ModelPlacement ModelFilePlacement(Vec3 viewPan, int group);

// Everything that is added is selected, and was the only selection. Each corner gets a colour and a UV of
// its own.
MeshEditOutcome AddModel(PolyModel& model, SelectionBuffers& selection, const PolyModelContent& source,
                         const ModelPlacement& placement);

// The clipboard is a model of its own: all of the model's tables, and the selected faces. Copying needs face
// selection; `changed` tells that the clipboard was filled.
MeshEditOutcome CopySelection(const PolyModel& model, const SelectionBuffers& selection,
                              PolyModelContent& clipboard);
// Appends all of the clipboard's tables, and its live faces. Pasted faces are not selected.
MeshEditOutcome PasteClipboard(PolyModel& model, const PolyModelContent& clipboard);

}  // namespace qz
