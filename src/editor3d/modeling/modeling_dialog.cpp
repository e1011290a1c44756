/*
 * Runs the modelling palette and the dialog for typed coordinates. PaletteCommands ties the
 * controls to actions; a mesh edit gets the current model and the shared selection, and its
 * outcome goes to FinishMeshEdit with a label for the step. In the other direction ShowPalette
 * writes tools, options and model state into the controls, so handlers change that state first and
 * then have the palette refreshed. The paint colour and both dialogs live in one module state, and
 * the clipboard in another.
 */
#include "editor3d/modeling/modeling_dialog.h"

#include <charconv>

#include "base/format.h"
#include "editor3d/modeling/free_creation.h"
#include "editor3d/modeling/modeling_tools.h"
#include "platform/ui/common_dialogs.h"
#include "resources/modeling_3d.h"
#include "shell/color_fields.h"
#include "shell/corner_edits.h"
#include "shell/default_layout.h"
#include "shell/editor_tools.h"
#include "shell/file_commands.h"
#include "shell/file_dialogs.h"
#include "shell/folders.h"
#include "shell/model_files.h"
#include "shell/settings.h"
#include "shell/tool_dialog.h"
#include "shell/undo.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum ModelingControl;

constexpr int kLargestChannel = 255;
constexpr Size kModelingDialogSize{740, 180};
// Wide enough for its title.
constexpr Size kCoordinatesSize{230, 0};

// The colour is kept here and not only in the fields, because PaintSelection and ShowPalette both
// read it from this state. It starts with all four channels at 255.
struct ModelingDialogState {
    ToolDialog palette;
    ToolDialog coordinates;
    ColorChannels color{kLargestChannel, kLargestChannel, kLargestChannel, kLargestChannel};
};

ModelingDialogState& State() {
    return StateOf<ModelingDialogState>();
}

// The toggles that only start something: none of them stays down.
constexpr ModelingControl kActionToggles[] = {
    SELECT_VERTICES, SELECT_FACES, MOVE,          ROTATE,   SCALE,    FLIP, CREATE_FACE, SPLIT,
    BREAK,           MERGE,        EXTRUDE,       OPTIMIZE, TRIANGLE, QUAD, CUBE,        SPHERE,
    CYLINDER,        CONE,         FREE_CREATION, LOAD,     SAVE};

// Only these four tools have a button that stays down. For any other tool the result is empty, and
// ShowPalette leaves all four up.
std::optional<ModelingControl> ToolButton(ModelingTool tool) {
    switch (tool) {
    case ModelingTool::MOVE:
        return MOVE;
    case ModelingTool::ROTATE:
        return ROTATE;
    case ModelingTool::SCALE:
        return SCALE;
    case ModelingTool::FREE_CREATION:
        return FREE_CREATION;
    default:
        return std::nullopt;
    }
}

// These are the sizes of the tables, not what live faces use. Merging two faces, for example,
// leaves the vertex count as it was, as the positions stay in their table.
void ShowCounts(ui::Dialog& dialog, const PolyModel& model) {
    dialog.SetText(VERTEX_COUNT, Format(kVertexCountText, CountOf(model.positions)));
    dialog.SetText(NORMAL_COUNT, Format(kNormalCountText, CountOf(model.normals)));
    dialog.SetText(COLOR_COUNT, Format(kColorCountText, CountOf(model.colors)));
    dialog.SetText(UV_COUNT, Format(kUvCountText, CountOf(model.uvs)));
}

void ShowSelectionCount(ui::Dialog& dialog, const PolyModel& model) {
    dialog.SetText(SELECTION_COUNT, SelectionCountText(model, Selection()));
}

void ShowPalette(ui::Dialog& dialog) {
    const PolyModel* model = CurrentPolyModel();
    // Without a model the controls keep what they last showed.
    if (!model)
        return;
    // All toggles are let up before the selection mode and the tool are pressed. Those buttons are
    // in the same list, so the reverse order would let them up again.
    for (const ModelingControl toggle : kActionToggles)
        dialog.SetChecked(toggle, false);
    dialog.SetChecked(Selection().faceSelectMode ? SELECT_FACES : SELECT_VERTICES, true);
    if (const auto button = ToolButton(Tools().modeling))
        dialog.SetChecked(*button, true);
    const ModelingAxisMode axis = Tools().axisMode;
    dialog.SetChecked(VIEW_PLANE, axis == ModelingAxisMode::VIEW_PLANE);
    dialog.SetChecked(NORMALS, axis == ModelingAxisMode::NORMALS);
    dialog.SetChecked(GIZMO_AXIS, axis == ModelingAxisMode::GIZMO_AXIS);
    ShowColorFields(dialog, State().color);
    dialog.SetChecked(NO_AUTO_SELECT, Options().noAutoSelect);
    dialog.SetChecked(SHOW_NORMALS, Options().showNormals);
    dialog.SetChecked(VERTEX_COLORS, model->draw.vertexColors);
    dialog.SetChecked(LIGHTING, model->draw.lighting);
    dialog.SetChecked(EDGES, model->draw.outline);
    ShowCounts(dialog, *model);
    ShowSelectionCount(dialog, *model);
}

// Digits alone; a number beyond the range is the largest one.
std::optional<int> ParseChannel(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // Signs, points and inner spaces fail here as well as empty text: " 12 " passes as 12, while
    // "-5" and "1 2" give no value.
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Only digits get this far, so the one error left is a number too large for an int. from_chars
    // then leaves `value` at 0, hence the explicit largest channel: "300" becomes 255 through the
    // minimum, "99999999999" through the error.
    return error == std::errc{} ? std::min(value, kLargestChannel) : kLargestChannel;
}

void PaintSelection(std::string_view label) {
    if (PolyModel* model = CurrentPolyModel())
        FinishMeshEdit(ApplyColorToSelection(*model, Selection(), ToColor(State().color)), label,
                       StepRule::ALWAYS);
}

void ApplyTypedColor(ui::Dialog& dialog) {
    const std::optional<ColorChannels> typed = ReadColorFields(dialog, ParseChannel);
    if (!typed)
        return;
    // Stored before painting, because PaintSelection takes the colour from the state and not from
    // an argument.
    State().color = *typed;
    PaintSelection(kApplyColorLabel);
    // The refresh shows the stored channels, so a field in which 300 was typed then reads 255.
    RefreshModelingDialog();
}

void ChooseColor(ui::Dialog& dialog) {
    const auto chosen = ui::ChooseColor({0, 0, 0});
    if (!chosen)
        return;
    // A reference, so the lines below change the very colour that PaintSelection reads. The
    // chooser supplies three channels; the fourth keeps its last value.
    auto& color = State().color;
    color[0] = chosen->r;
    color[1] = chosen->g;
    color[2] = chosen->b;
    ShowColorFields(dialog, color);
    PaintSelection(kChooseColorLabel);
}

using MeshEditFunction = MeshEditOutcome (*)(PolyModel&, SelectionBuffers&);

// The model is looked up when the command runs, not when it is made, so an open palette works on
// whichever model is current, and does nothing without one. The label is held as a view, so its
// text must outlive the command.
ui::DialogAction MeshEdit(MeshEditFunction edit, std::string_view label,
                          StepRule rule = StepRule::UNLESS_REFUSED) {
    return [edit, label, rule](ui::Dialog&) {
        if (PolyModel* model = CurrentPolyModel())
            FinishMeshEdit(edit(*model, Selection()), label, rule);
    };
}

// MeshEditFunction takes a selection that can be changed, and a pointer to a function with a const
// selection does not convert to it. This wrapper and those for Break and RotateColors bridge that
// difference.
MeshEditOutcome Flip(PolyModel& model, SelectionBuffers& selection) {
    return FlipSelectedFaces(model, selection);
}
MeshEditOutcome Break(PolyModel& model, SelectionBuffers& selection) {
    return BreakSelectedFaces(model, selection);
}
// The cap is then ready to be dragged out.
MeshEditOutcome Extrude(PolyModel& model, SelectionBuffers& selection) {
    MeshEditOutcome outcome = ExtrudeSelectedFaces(model, selection, Views().lastWindowZoom);
    // A refused extrusion leaves the person's tool as it was.
    if (!outcome.refused)
        Tools().modeling = ModelingTool::MOVE;
    return outcome;
}
MeshEditOutcome RotateColors(PolyModel& model, SelectionBuffers& selection) {
    return RotateCornerColors(model, selection);
}
MeshEditOutcome CreateFace(PolyModel& model, SelectionBuffers& selection) {
    // Drops the points of a polygon begun in free creation, even if the edit below is then
    // refused. The old entries stay in the array, but with a count of 0 the next point starts over
    // at the first.
    FreeCreationInProgress().count = 0;
    return CreateFaceFromSelection(model, selection);
}

// The one clipboard of the program, a model of its own.
PolyModelContent& Clipboard() {
    // The type is local, so this function is the only way to the content. It is created at the
    // first call and does not belong to the current model, so a copy can be pasted after another
    // model becomes current.
    struct ClipboardState {
        std::optional<PolyModelContent> model;
    };
    auto& state = StateOf<ClipboardState>();
    if (!state.model)
        state.model.emplace();
    return *state.model;
}

MeshEditOutcome ClipboardCopy(PolyModel& model, SelectionBuffers& selection) {
    // Here `changed` means that the clipboard was filled, whereas FinishMeshEdit is to hear about
    // the model. The flag is therefore cleared below, while message and refusal pass through.
    MeshEditOutcome outcome = CopySelection(model, selection, Clipboard());
    MainWindow().Activate();
    // The model itself is as it was.
    outcome.changed = false;
    return outcome;
}

MeshEditOutcome ClipboardCut(PolyModel& model, SelectionBuffers& selection) {
    // The copy has to come first: DeleteSelection clears the selection that CopySelection reads.
    const MeshEditOutcome copied = CopySelection(model, selection, Clipboard());
    MainWindow().Activate();
    // A message from the copy ends the cut before anything is deleted, and that message is what
    // gets reported.
    if (!copied.message.empty())
        return copied;
    return DeleteSelection(model, selection);
}

MeshEditOutcome ClipboardPaste(PolyModel& model, SelectionBuffers& /*selection*/) {
    MeshEditOutcome outcome = PasteClipboard(model, Clipboard());
    MainWindow().Activate();
    return outcome;
}

MeshEditOutcome Optimize(PolyModel& model, SelectionBuffers& selection) {
    // The move tool is chosen whatever the outcome, unlike in Extrude and JoinModel, where a
    // refusal keeps the present tool.
    Tools().modeling = ModelingTool::MOVE;
    return OptimizeModel(model, selection);
}

// The common end of adding a primitive and adding a file; the two differ only in their placement
// and label.
void JoinModel(const PolyModelContent& source, const ModelPlacement& placement, std::string_view label) {
    PolyModel* model = CurrentPolyModel();
    if (!model)
        return;
    const MeshEditOutcome outcome = AddModel(*model, Selection(), source, placement);
    if (!outcome.refused)
        Tools().modeling = ModelingTool::MOVE;
    FinishMeshEdit(outcome, label);
}

// At the middle of the flat view that was last chosen, at a size that suits its zoom.
void AddPrimitive(int primitive) {
    const std::string_view name = kPrimitiveNames[primitive];
    // Cleared before the file is read, so the old selection is gone even when reading fails.
    Selection().faces.reset();
    Selection().vertices.reset();
    // The program's current folder moves along to the primitives, and this function does not set
    // it back.
    Folders().current = SystemFile(kPrimitiveFolder);
    const Path file = Folders().current / (std::string(name) + ".QZP");
    if (const auto source = ReadPolyModelFile(file)) {
        // The scale is the inverse of the zoom, so that the size in the view stays the same: zoom
        // 2 gives 0.25, zoom 0.25 gives 2. The zoom must not be 0.
        const float scale = 0.5f / Views().lastWindowZoom;
        JoinModel(*source,
                  {.offset = Views().lastFocus,
                   .scale = scale,
                   .automaticWeights = true,
                   .group = Context().currentGroup},
                  Format(kAddModelLabel, name));
    } else {
        // No edit was finished on this path, yet the selection was cleared above, so the panels
        // have to be told here.
        RefreshModelingPanels3D();
    }
    MainWindow().Activate();
}

// Where the active view looks, at its own size and with its own weights.
void AddModelFile(ui::Dialog& /*dialog*/) {
    const auto file = ShowOpenFileDialog("QZP", kOpenAddedModelTitle, "");
    if (!file)
        return;
    // A file that cannot be read adds nothing, and the selection is left alone, as only AddModel
    // replaces it.
    if (const auto source = ReadPolyModelFile(*file)) {
        JoinModel(*source,
                  {.offset = ActiveView().pan, .automaticWeights = false, .group = Context().currentGroup},
                  Format(kAddModelLabel, file->filename().native()));
    }
    MainWindow().Activate();
}

// The flag belongs to the model, so each model keeps its own setting and there is nothing to
// switch without one.
void ToggleDrawFlag(bool DrawFlags::*flag) {
    PolyModel* model = CurrentPolyModel();
    if (!model)
        return;
    bool& value = model->draw.*flag;
    value = !value;
    model->rebuildBuffers = true;
    // How the model is shown is no part of its history.
    RefreshModelingDialog();
    RequestRedrawAll();
}

ui::DialogAction FlagToggle(bool DrawFlags::*flag) {
    return [flag](ui::Dialog&) { ToggleDrawFlag(flag); };
}

// Options belong to the program and not to a model, so this works with no model open and marks no
// buffers for rebuilding.
ui::DialogAction OptionToggle(bool AppOptions::*option) {
    return [option](ui::Dialog&) {
        Options().*option = !(Options().*option);
        RefreshModelingPanels3D();
    };
}

// The three axis buttons act as one choice: ShowPalette compares each with the stored mode, so the
// refresh that presses one also lets the other two up.
ui::DialogAction AxisChoice(ModelingAxisMode mode) {
    return [mode](ui::Dialog&) {
        Tools().axisMode = mode;
        RefreshModelingDialog();
        RequestRedrawAll();
    };
}

ui::DialogAction ToolChoice(ModelingTool tool) {
    return [tool](ui::Dialog&) {
        Tools().modeling = tool;
        RefreshModelingDialog();
    };
}

// Fits a function without arguments into the command table. Such an action has to find the model
// and the selection by itself.
ui::DialogAction Run(void (*action)()) {
    return [action](ui::Dialog&) { action(); };
}

std::vector<ui::DialogCommand> PaletteCommands() {
    std::vector<ui::DialogCommand> commands{
        {SELECT_VERTICES, Run(SetVertexSelectMode3D)},
        {SELECT_FACES, Run(SetFaceSelectMode3D)},
        {SELECT_ALL, Run(SelectAllToggle3D)},
        {INVERT_SELECTION, Run(InvertSelection3D)},
        {DELETE_LEFT_HALF, MeshEdit(DeleteLeftHalf, kDeleteLeftHalfLabel)},
        {MOVE, ToolChoice(ModelingTool::MOVE)},
        {ROTATE, ToolChoice(ModelingTool::ROTATE)},
        {SCALE, ToolChoice(ModelingTool::SCALE)},
        {DELETE, Run(DeleteByKey3D)},
        {FLIP, MeshEdit(Flip, kFlipFacesLabel)},
        {CREATE_FACE, MeshEdit(CreateFace, kCreateFaceLabel)},
        {SPLIT, MeshEdit(SplitSelectedQuads, kSplitQuadsLabel)},
        {BREAK, MeshEdit(Break, kBreakFacesLabel)},
        {MERGE, Run(MergeByKey3D)},
        {EXTRUDE, MeshEdit(Extrude, kExtrudeFacesLabel)},
        {OPTIMIZE, MeshEdit(Optimize, kOptimizeModelLabel)},
        {ROTATE_COLORS, MeshEdit(RotateColors, kRotateCornerColorsLabel)},
        // These three take a step even when they did nothing.
        {COPY, MeshEdit(ClipboardCopy, kCopyLabel, StepRule::ALWAYS)},
        {CUT, MeshEdit(ClipboardCut, kCutLabel, StepRule::ALWAYS)},
        {PASTE, MeshEdit(ClipboardPaste, kPasteLabel, StepRule::ALWAYS)},
        {FREE_CREATION, Run(ChooseFreeCreation3D)},
        {ADD_FILE, AddModelFile},
        {LOAD, Run(PromptOpenQzpFile)},
        {SAVE,
         [](ui::Dialog&) {
             PromptSaveQzpFile();
             // SAVE is one of the toggles that must not stay down. The refresh lets it up again,
             // whether or not a file was written.
             RefreshModelingDialog();
         }},
        {CHOOSE_COLOR, ChooseColor},
        {APPLY_COLOR, ApplyTypedColor},
        {LIGHTING, FlagToggle(&DrawFlags::lighting)},
        {EDGES, FlagToggle(&DrawFlags::outline)},
        {VERTEX_COLORS, FlagToggle(&DrawFlags::vertexColors)},
        {NO_AUTO_SELECT, OptionToggle(&AppOptions::noAutoSelect)},
        {SHOW_NORMALS, OptionToggle(&AppOptions::showNormals)},
        {VIEW_PLANE, AxisChoice(ModelingAxisMode::VIEW_PLANE)},
        {NORMALS, AxisChoice(ModelingAxisMode::NORMALS)},
        {GIZMO_AXIS, AxisChoice(ModelingAxisMode::GIZMO_AXIS)},
    };
    // The controls from TRIANGLE on must be numbered in the order of kPrimitiveNames: index 0 goes
    // to TRIANGLE, index 2 to the control two further on. A name inserted without its control at
    // the same place would shift the buttons after it to the wrong primitives.
    for (int primitive = 0; primitive < CountOf(kPrimitiveNames); ++primitive) {
        commands.push_back({static_cast<ModelingControl>(static_cast<int>(TRIANGLE) + primitive),
                            [primitive](ui::Dialog&) { AddPrimitive(primitive); }});
    }
    return commands;
}

// An empty field leaves that coordinate; any other text is a number, or 0.
std::optional<float> TypedCoordinate(const ui::Dialog& dialog, CoordinateControl field) {
    const std::string text = dialog.Text(field);
    // Empty and "0" differ: with only Y filled in as 0, the selected vertices drop to y = 0 and
    // each keeps its own x and z.
    if (text.empty())
        return std::nullopt;
    return ParseFloat(text);
}

void ApplyCoordinates(ui::Dialog& dialog) {
    PolyModel* model = CurrentPolyModel();
    if (!model)
        return;
    using enum CoordinateControl;
    // The three fields go into a single edit, so typing several coordinates makes one step and not
    // three.
    FinishMeshEdit(SetSelectedCoordinates(*model, Selection(), TypedCoordinate(dialog, X),
                                          TypedCoordinate(dialog, Y), TypedCoordinate(dialog, Z)),
                   kTypedCoordinatesLabel, StepRule::ALWAYS);
}

}  // namespace

void OpenModelingDialogs() {
    ModelingDialogState& state = State();
    // Only the palette is given a refresh function. The coordinate dialog has none, so its fields
    // are not filled in from the model.
    state.palette.Open(kModelingDialog, {.refresh = ShowPalette, .commands = PaletteCommands()},
                       Docked{Corner::BOTTOM_LEFT, {}, kModelingDialogSize});
    state.coordinates.Open(kCoordinateDialog, {.commands = {{CoordinateControl::APPLY, ApplyCoordinates}}},
                           // On a small desktop the palette is wider than the room beside the typing dialog,
                           // which stands above it and beside the group dialog.
                           Docked{Corner::BOTTOM_RIGHT,
                                  {kGroupDialogSize.width + kWindowGap, kPaletteBandHeight},
                                  kCoordinatesSize});
    RefreshModelingDialog();
}

// The colour stays in the state, so the palette shows it again when it is next opened.
void CloseModelingDialogs() {
    State().palette.Close();
    State().coordinates.Close();
}

void RefreshModelingDialog() {
    State().palette.RequestRefresh();
}

// Writes just the one text, without running through all the toggles, colour fields and counts as a
// refresh would. It does nothing while the palette is closed or no model is current.
void UpdateSelectionCounter3D() {
    ui::Dialog* dialog = State().palette.Get();
    if (const PolyModel* model = CurrentPolyModel(); dialog && model)
        ShowSelectionCount(*dialog, *model);
}

}  // namespace qz
