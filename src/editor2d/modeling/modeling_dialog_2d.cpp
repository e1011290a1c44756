/*
 * Binds the modelling palette's buttons to edits of the current bone model and writes the
 * resulting state back into its controls. A button's action changes the tool, the selection or the
 * model, pushes an undo step where the model was edited, and then asks for a refresh, which runs
 * ShowPalette. The palette and the current colour live in one state object reached through
 * State(). The model is looked up anew in each action instead of being kept, since the current one
 * can change while the palette is open.
 */
#include "editor2d/modeling/modeling_dialog_2d.h"

#include <array>
#include <charconv>

#include "base/format.h"
#include "editor2d/modeling/mesh_edits_2d.h"
#include "platform/ui/common_dialogs.h"
#include "resources/messages.h"
#include "resources/modeling_2d.h"
#include "shell/color_fields.h"
#include "shell/corner_edits.h"
#include "shell/default_layout.h"
#include "shell/editor_tools.h"
#include "shell/file_commands.h"
#include "shell/message_boxes.h"
#include "shell/rigged_model.h"
#include "shell/tool_dialog.h"
#include "shell/undo.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum ModelingControl;

// Typed channels are clamped to this. It is also where the fourth channel starts; the colour
// chooser sets only the first three, so the fourth changes through the typed fields alone.
constexpr int kLargestChannel = 255;
constexpr Size kModelingDialogSize{740, 180};

struct ModelingDialog2DState {
    ToolDialog palette;
    ColorChannels color{200, 200, 200, kLargestChannel};
};

ModelingDialog2DState& State() {
    return StateOf<ModelingDialog2DState>();
}

// The toggles that only start something, and those of the tools: none stays down by itself.
constexpr ModelingControl kToggles[] = {SELECT_VERTICES, SELECT_FACES, MOVE,   ROTATE, SCALE,
                                        TRIANGLE,        QUAD,         CIRCLE, LOAD,   SAVE};

// The palette's refresh callback, run after RefreshModelingDialog2D asks for it. With no current
// model it returns at once and leaves the controls as they were.
void ShowPalette(ui::Dialog& dialog) {
    const BoneModel2D* model = CurrentBoneModel2D();
    if (!model)
        return;
    // Clearing all the toggles first means that the lines below only have to set those that match
    // the state; TRIANGLE, LOAD and the others that merely start something stay up.
    for (const ModelingControl toggle : kToggles)
        dialog.SetChecked(toggle, false);
    // This follows the selection mode, not the tool, so with the move tool active both MOVE and
    // one of the two selection buttons are down.
    dialog.SetChecked(Selection().faceSelectMode ? SELECT_FACES : SELECT_VERTICES, true);
    dialog.SetChecked(MOVE, Tools().modeling == ModelingTool::MOVE);
    dialog.SetChecked(ROTATE, Tools().modeling == ModelingTool::ROTATE);
    dialog.SetChecked(SCALE, Tools().modeling == ModelingTool::SCALE);
    ShowColorFields(dialog, State().color);
    dialog.SetChecked(VERTEX_COLORS, model->draw.vertexColors);
    dialog.SetText(VERTEX_COUNT, Format(kVertexCountText, CountOf(model->positions)));
    dialog.SetText(COLOR_COUNT, Format(kColorCountText, CountOf(model->colors)));
    dialog.SetText(UV_COUNT, Format(kUvCountText, CountOf(model->uvs)));
    dialog.SetText(SELECTION_COUNT, SelectionCountText(*model, Selection()));
}

// A whole signed number, kept within a channel's range.
std::optional<int> ParseChannel(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus, so the plus has to go first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // The wide type lets large numbers parse and be clamped instead of refused: "300" becomes 255,
    // "-5" becomes 0, and "12a" gives nothing.
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Input without digits leaves `end` at the start and trailing characters leave it short of the
    // end, so this one test refuses both. Empty text needs its own check, because there the start
    // is the end.
    if (text.empty() || end != text.data() + text.size())
        return std::nullopt;
    // On overflow from_chars still moves `end` past the digits but leaves `value` at 0, so the
    // sign has to decide which end of the range is meant.
    if (error == std::errc::result_out_of_range)
        return text.front() == '-' ? 0 : kLargestChannel;
    return static_cast<int>(std::clamp<long long>(value, 0, kLargestChannel));
}

// Puts the current colour on the selected corners. An undo step is pushed only when
// PaintSelectedCorners returns true, but the refresh is requested either way, so that a newly
// chosen colour shows in the fields even when nothing was painted.
void Paint(std::string_view label) {
    const Color color = ToColor(State().color);
    if (BoneModel2D* model = CurrentBoneModel2D(); model && PaintSelectedCorners(*model, Selection(), color))
        PushUndoStep(label);
    RefreshModelingDialog2D();
    RequestRedrawAll();
}

// If the fields give no colour, the current one stays and nothing is painted.
void ApplyTypedColor(ui::Dialog& dialog) {
    const std::optional<ColorChannels> typed = ReadColorFields(dialog, ParseChannel);
    if (!typed)
        return;
    State().color = *typed;
    Paint(kApplyColorLabel2D);
}

void ChooseColor(ui::Dialog& /*dialog*/) {
    auto& color = State().color;
    // The chooser works in bytes. The casts lose nothing as long as the channels stay within 0 to
    // 255, which the clamp in ParseChannel sees to for typed values.
    const auto chosen = ui::ChooseColor(
        {static_cast<uint8_t>(color[0]), static_cast<uint8_t>(color[1]), static_cast<uint8_t>(color[2])});
    if (!chosen)
        return;
    color[0] = chosen->r;
    color[1] = chosen->g;
    color[2] = chosen->b;
    Paint(kChooseColorLabel2D);
}

void DeleteSelection2D() {
    if (BoneModel2D* model = CurrentBoneModel2D())
        DeleteSelectedFacesOrCorners(*model, Selection());
    PushUndoStep(kDeleteLabel2D);
    RefreshModelingDialog2D();
    RequestRedrawAll();
}

// The new shape is what the move tool then takes.
void AddPrimitive(Primitive2D primitive, std::string_view label) {
    BoneModel2D* model = CurrentBoneModel2D();
    if (!model)
        return;
    // A refusal has changed nothing in the model, so that path shows the message and pushes no
    // undo step.
    if (!AddPrimitive2D(*model, Selection(), primitive, Context().currentGroup)) {
        ShowMessage(kModelIsFull);
    } else {
        Tools().modeling = ModelingTool::MOVE;
        // The new vertices are automatic and still need their bones. This comes before the undo
        // step so that the step records the model with its weights.
        ReassignAutomaticWeights();
        PushUndoStep(label);
    }
    RefreshModelingDialog2D();
    RequestRedrawAll();
    // The click left the palette active; this hands activation back to the main window, where the
    // new shape can be dragged.
    MainWindow().Activate();
}

void ToggleVertexColors() {
    BoneModel2D* model = CurrentBoneModel2D();
    if (!model)
        return;
    model->draw.vertexColors = !model->draw.vertexColors;
    // The flag has already been flipped, so the label names the state just reached.
    PushUndoStep(model->draw.vertexColors ? kVertexColorsOnLabel2D : kVertexColorsOffLabel2D);
    RefreshModelingDialog2D();
    RequestRedrawAll();
}

// Wraps a plain function as a dialog action and requests the refresh after it. SetSelectMode
// relies on this, as it asks only for a redraw itself.
ui::DialogAction Run(void (*action)()) {
    return [action](ui::Dialog&) {
        action();
        RefreshModelingDialog2D();
    };
}

ui::DialogAction ToolChoice(ModelingTool tool) {
    return [tool](ui::Dialog&) {
        Tools().modeling = tool;
        RefreshModelingDialog2D();
    };
}

// The label is captured as a view, so its text must outlive the command table; the callers pass
// resource constants.
ui::DialogAction Adds(Primitive2D primitive, std::string_view label) {
    return [primitive, label](ui::Dialog&) { AddPrimitive(primitive, label); };
}

std::vector<ui::DialogCommand> PaletteCommands() {
    return {
        {SELECT_VERTICES, Run(SetVertexSelectMode2D)},
        {SELECT_FACES, Run(SetFaceSelectMode2D)},
        {MOVE, ToolChoice(ModelingTool::MOVE)},
        {ROTATE, ToolChoice(ModelingTool::ROTATE)},
        {SCALE, ToolChoice(ModelingTool::SCALE)},
        {DELETE, Run(DeleteSelection2D)},
        {CHOOSE_COLOR, ChooseColor},
        {APPLY_COLOR, ApplyTypedColor},
        {TRIANGLE, Adds(Primitive2D::TRIANGLE, kTriangleLabel2D)},
        {QUAD, Adds(Primitive2D::SQUARE, kSquareLabel2D)},
        {CIRCLE, Adds(Primitive2D::CIRCLE, kCircleLabel2D)},
        {LOAD, Run(PromptOpenQzbFile)},
        {SAVE, Run(PromptSaveQzbFile)},
        {VERTEX_COLORS, Run(ToggleVertexColors)},
    };
}

// Faces and vertices are dropped only when the mode really changes. Pressing the button of the
// present mode, say while the move tool is active, switches the tool back and keeps the selection.
// The comparison must therefore come before the new mode is stored.
void SetSelectMode(bool faces, ModelingTool tool) {
    SelectionBuffers& selection = Selection();
    Tools().modeling = tool;
    if (selection.faceSelectMode != faces) {
        selection.faces.reset();
        selection.vertices.reset();
    }
    selection.faceSelectMode = faces;
    RequestRedrawAll();
}

}  // namespace

void OpenModelingDialog2D() {
    State().palette.Open(kModelingDialog2D, {.refresh = ShowPalette, .commands = PaletteCommands()},
                         Docked{Corner::BOTTOM_LEFT, {}, kModelingDialogSize});
    RefreshModelingDialog2D();
}

void CloseModelingDialog2D() {
    State().palette.Close();
}

void RefreshModelingDialog2D() {
    State().palette.RequestRefresh();
}

// Writes the one text directly instead of requesting a refresh, so it can run with each overlay
// drawing while a button is held. It does nothing when there is no dialog or no model.
void UpdateSelectionCounter2D() {
    ui::Dialog* dialog = State().palette.Get();
    if (const BoneModel2D* model = CurrentBoneModel2D(); dialog && model)
        dialog->SetText(SELECTION_COUNT, SelectionCountText(*model, Selection()));
}

void SetVertexSelectMode2D() {
    SetSelectMode(false, ModelingTool::SELECT_VERTICES);
}

void SetFaceSelectMode2D() {
    SetSelectMode(true, ModelingTool::SELECT_FACES);
}

}  // namespace qz
