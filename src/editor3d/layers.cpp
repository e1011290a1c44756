/*
 * Switches between the models of the layers and shows the current layer in its dialog. A button
 * there leads to SelectLayer, which sees to the model, makes the layer current, begins an undo
 * history and refreshes the panels. ResetLayers goes back to one empty model.
 */
#include "editor3d/layers.h"

#include "resources/model_editors.h"
#include "shell/context.h"
#include "shell/default_layout.h"
#include "shell/slots.h"
#include "shell/tool_dialog.h"
#include "shell/undo.h"
#include "shell/views.h"

namespace qz {
namespace {

struct LayerDialogState {
    ToolDialog dialog;
};

void ShowCurrentLayer(ui::Dialog& dialog) {
    for (int layer = 0; layer < kLayerCount; ++layer)
        dialog.SetChecked(layer, layer == Context().layer);
}

void HandleLayerButton(ui::Dialog& /*dialog*/, ui::Id button) {
    // The button ids are the layer numbers themselves, as in ShowCurrentLayer. An id that gives no
    // integer selects layer 0.
    SelectLayer(button.As<int>().value_or(0));
    MainWindow().Activate();
}

}  // namespace

void SelectLayer(int layer) {
    if (!CurrentScene().polyModels[layer])
        CreatePolyModelSlot(layer);
    // Tested before the context changes. The selection holds indices into the old layer's model,
    // which would mark unrelated faces in another; choosing the current layer again keeps it.
    if (layer != Context().layer)
        Selection().Clear();
    MakeLayerCurrent(layer);
    BeginUndoHistory(kBeginLayerLabel);
    RefreshModePanels();
}

void ResetLayers() {
    FreeAllPolyModelSlots();
    CreatePolyModelSlot(0);
    MakeLayerCurrent(0);
    Selection().Clear();
    ResetUndoHistory();
}

bool AnyLayerHasFaces() {
    // Slots past kLayerCount are left out, and the null test lets layers that were never chosen
    // count as empty.
    return std::ranges::any_of(std::span(CurrentScene().polyModels).first(kLayerCount),
                               [](const auto& model) { return model && !model->faces.empty(); });
}

void OpenLayerDialog() {
    StateOf<LayerDialogState>().dialog.Open(kLayerDialog,
                                            {.refresh = ShowCurrentLayer, .anyCommand = HandleLayerButton},
                                            LayerDialogPlace(MainWindow().ClientRectOnScreen()));
}

void CloseLayerDialog() {
    StateOf<LayerDialogState>().dialog.Close();
}

}  // namespace qz
