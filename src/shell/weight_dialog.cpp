/*
 * Gives every selected vertex of the current mesh the same typed weight: two bones and a number.
 * The work happens in ApplyWeights when the dialog's apply command comes; opening only fills in
 * starting values.
 */
#include "shell/weight_dialog.h"

#include "resources/rigging.h"
#include "shell/default_layout.h"
#include "shell/rigged_model.h"
#include "shell/tool_dialog.h"
#include "shell/undo.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum WeightControl;

struct WeightDialogState {
    ToolDialog dialog;
};

ToolDialog& WeightDialog() {
    return StateOf<WeightDialogState>().dialog;
}

// The nearest number that is a bone's.
uint16_t TypedBone(const ui::Dialog& dialog, WeightControl field) {
    const int count = WithRiggedModel([](const auto& model) { return CountOf(model.bones); });
    // With 20 bones, 25 becomes 19 and -3 becomes 0. The model must have at least one bone, or the
    // range would be upside down.
    return static_cast<uint16_t>(std::clamp(TruncateToInt(ParseFloat(dialog.Text(field))), 0, count - 1));
}

void ApplyWeights(ui::Dialog& dialog) {
    VertexWeight typed{TypedBone(dialog, BONE_A), TypedBone(dialog, BONE_B), ParseFloat(dialog.Text(WEIGHT))};
    // Bone 0 in both fields marks the vertices as automatic.
    typed.automatic = typed.boneA == 0 && typed.boneB == 0;

    std::vector<VertexWeight>& weights = CurrentMesh()->weights;
    for (int vertex = 0; vertex < CountOf(weights); ++vertex) {
        if (Selection().vertices[vertex])
            weights[vertex] = typed;
    }
    // Runs after the loop to take in the vertices just marked automatic, and before the undo step
    // so that the weights are final by then.
    ReassignAutomaticWeights();
    PushUndoStep(kTypeWeightLabel);
    RequestRedrawAll();
}

}  // namespace

void OpenWeightDialog() {
    // A dialog that is already open keeps what was typed.
    if (WeightDialog().Get())
        return;
    WeightDialog().Open(kWeightDialog, {.commands = {{APPLY, ApplyWeights}}},
                        Docked{Corner::BOTTOM_LEFT, {}, {kSelectorWidth, 0}});
    ui::Dialog& dialog = *WeightDialog().Get();
    dialog.SetText(BONE_A, "0");
    dialog.SetText(BONE_B, "0");
    dialog.SetText(WEIGHT, "1.0");
}

void CloseWeightDialog() {
    WeightDialog().Close();
}

}  // namespace qz
