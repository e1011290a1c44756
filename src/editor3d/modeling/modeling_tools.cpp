/*
 * Carries out the commands of the modelling sub-mode on the shared tool state, selection and
 * current model. The choice between faces and vertices lives in the selection's faceSelectMode,
 * apart from the tool, so it survives a spell of moving or turning. Edits of the mesh return an
 * outcome that goes through FinishMeshEdit, while commands that only select refresh the panels and
 * leave no undo step.
 */
#include "editor3d/modeling/modeling_tools.h"

#include "editor3d/modeling/free_creation.h"
#include "editor3d/modeling/modeling_dialog.h"
#include "resources/modeling_3d.h"
#include "shell/editor_tools.h"
#include "shell/message_boxes.h"
#include "shell/undo.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum ModelingTool;

// A change of mode starts with nothing selected.
void SetSelectMode(bool faces) {
    SelectionBuffers& selection = Selection();
    Tools().modeling = faces ? SELECT_FACES : SELECT_VERTICES;
    // Asking for the mode already in force keeps the selection. ToggleTool relies on this to go
    // back from a moving tool to selecting without losing what was selected.
    if (selection.faceSelectMode != faces) {
        selection.faces.reset();
        selection.vertices.reset();
    }
    selection.faceSelectMode = faces;
    RefreshModelingPanels3D();
}

// Choosing the tool in use a second time puts it away and returns to selecting faces or vertices,
// whichever was in force before.
void ToggleTool(ModelingTool tool) {
    if (Tools().modeling != tool) {
        Tools().modeling = tool;
        RefreshModelingDialog();
    } else {
        SetSelectMode(Selection().faceSelectMode);
    }
}

// Of the faces and vertices that the model has: the flags beyond them mean nothing.
void ForEachFlag(const PolyModel& model, const auto& visit) {
    SelectionBuffers& selection = Selection();
    // Faces are visited whether or not they are live, so their flags count and change too.
    for (size_t face = 0; face < model.faces.size(); ++face)
        visit(selection.faces[face]);
    for (size_t vertex = 0; vertex < model.positions.size(); ++vertex)
        visit(selection.vertices[vertex]);
}

}  // namespace

void SetVertexSelectMode3D() {
    SetSelectMode(false);
}

void SetFaceSelectMode3D() {
    SetSelectMode(true);
}

// Everything is taken unless everything already is.
void SelectAllToggle3D() {
    if (const PolyModel* model = CurrentPolyModel()) {
        // With three of four flags set, the first pass finds all false and the second sets all
        // four; the next call clears them. The lambdas take each flag by value, yet write to the
        // selection, because it is a bitset's proxy reference.
        bool all = true;
        ForEachFlag(*model, [&all](auto flag) { all = all && flag; });
        ForEachFlag(*model, [all](auto flag) { flag = !all; });
    }
    RefreshModelingPanels3D();
}

void InvertSelection3D() {
    if (const PolyModel* model = CurrentPolyModel())
        ForEachFlag(*model, [](auto flag) { flag.flip(); });
    RefreshModelingPanels3D();
}

void ToggleFaceSelectMode3D() {
    SetSelectMode(!Selection().faceSelectMode);
}

void ToggleMoveTool3D() {
    ToggleTool(MOVE);
}

void ToggleRotateTool3D() {
    ToggleTool(ROTATE);
}

void ToggleScaleTool3D() {
    ToggleTool(SCALE);
}

// Starts with no corners even if the tool was already chosen, so corners from an unfinished
// polygon never join the next one.
void ChooseFreeCreation3D() {
    Tools().modeling = FREE_CREATION;
    FreeCreationInProgress().count = 0;
    RefreshModelingPanels3D();
}

void DeleteByKey3D() {
    // ALWAYS records a step even if the deletion is refused; without a model nothing happens.
    if (PolyModel* model = CurrentPolyModel())
        FinishMeshEdit(DeleteSelection(*model, Selection()), kDeleteSelectionLabel, StepRule::ALWAYS);
}

void MergeByKey3D() {
    PolyModel* model = CurrentPolyModel();
    if (!model)
        return;
    // Merging faces that share no edge still counts as a step; merging vertices needs two of them.
    const std::string_view label = Selection().faceSelectMode ? kMergeFacesLabel : kMergeVerticesLabel;
    FinishMeshEdit(MergeSelection(*model, Selection()), label);
}

void RefreshModelingPanels3D() {
    RefreshModelingDialog();
    RefreshModePanels();
}

// The message and the refusal are independent: an edit that was done may still have something to
// say. A refused edit normally gets no step and no buffer rebuild, but the panels are refreshed
// either way.
void FinishMeshEdit(const MeshEditOutcome& outcome, std::string_view label, StepRule rule) {
    if (!outcome.message.empty())
        ShowMessage(outcome.message);
    if (!outcome.refused || rule == StepRule::ALWAYS) {
        if (PolyModel* model = CurrentPolyModel())
            model->rebuildBuffers = true;
        PushUndoStep(label);
    }
    RefreshModelingPanels3D();
}

}  // namespace qz
