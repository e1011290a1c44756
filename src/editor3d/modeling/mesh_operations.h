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
    bool changed = false;
    std::string_view message;  // For the person, when there is one: why nothing was done.
};

MeshEditOutcome DeleteLeftHalf(PolyModel& model, SelectionBuffers& selection);
MeshEditOutcome FlipSelectedFaces(PolyModel& model, const SelectionBuffers& selection);
MeshEditOutcome BreakSelectedFaces(PolyModel& model, const SelectionBuffers& selection);
// The new cap stands off by half a unit at this zoom.
MeshEditOutcome ExtrudeSelectedFaces(PolyModel& model, SelectionBuffers& selection, float viewZoom);
MeshEditOutcome OptimizeModel(PolyModel& model, SelectionBuffers& selection);
MeshEditOutcome RotateCornerColors(PolyModel& model, const SelectionBuffers& selection);
MeshEditOutcome SplitSelectedQuads(PolyModel& model, SelectionBuffers& selection);
MeshEditOutcome DeleteSelection(PolyModel& model, SelectionBuffers& selection);
MeshEditOutcome MergeSelection(PolyModel& model, SelectionBuffers& selection);
MeshEditOutcome CreateFaceFromSelection(PolyModel& model, const SelectionBuffers& selection);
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

// Everything that is added is selected, and was the only selection.
MeshEditOutcome AddModel(PolyModel& model, SelectionBuffers& selection, const PolyModelContent& source,
                         const ModelPlacement& placement);

// The clipboard is a model of its own. Copying needs face selection.
MeshEditOutcome CopySelection(const PolyModel& model, const SelectionBuffers& selection,
                              PolyModelContent& clipboard);
MeshEditOutcome PasteClipboard(PolyModel& model, const PolyModelContent& clipboard);

}  // namespace qz
