/*
 * Runs the group dialogs of the 3D and the 2D editor with one set of functions, told apart by a
 * constant record for each. A refresh fills the controls from the mesh on show. The row chosen in
 * the list becomes the context's current group, and the buttons edit that group directly in the
 * mesh. That group number is shared with the rest of the program and can be out of range for the
 * mesh, so it is clamped when it is used as an index.
 */
#include "shell/group_dialog.h"

#include <algorithm>

#include "model/groups.h"
#include "model/normals.h"
#include "platform/ui/common_dialogs.h"
#include "resources/groups.h"
#include "resources/messages.h"
#include "shell/default_layout.h"
#include "shell/editor_tools.h"
#include "shell/group_swatches.h"
#include "shell/mesh_selection.h"
#include "shell/message_boxes.h"
#include "shell/modes.h"
#include "shell/picking.h"
#include "shell/settings.h"
#include "shell/texture_rows.h"
#include "shell/tool_dialog.h"
#include "shell/undo.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum GroupControl;

struct GroupDialogState {
    ToolDialog dialog3D;
    ToolDialog dialog2D;
};

// What tells the two dialogs apart.
struct GroupDialogKind {
    const ui::DialogTemplate* layout;
    ToolWindow window;
    // A member pointer and not a pointer to a dialog, so that the records can be constants:
    // DialogOf looks up the state when it is called.
    ToolDialog GroupDialogState::*dialog;
    bool is3D;
};

constexpr GroupDialogKind kKind3D{&kGroupDialog3D, ToolWindow::GROUP_3D, &GroupDialogState::dialog3D, true};
constexpr GroupDialogKind kKind2D{&kGroupDialog2D, ToolWindow::GROUP_2D, &GroupDialogState::dialog2D, false};

ToolDialog& DialogOf(const GroupDialogKind& kind) {
    return StateOf<GroupDialogState>().*kind.dialog;
}

// Null while there is no model to show: an empty 2D slot counts as none.
Mesh* ShownMesh() {
    // Either kind of model is handed out as its Mesh, so the functions below serve both dialogs.
    if (Mode().main == MODE_2D_MODEL) {
        BoneModel2D* model = CurrentBoneModel2D();
        return model && model->inUse ? model : nullptr;
    }
    return CurrentPolyModel();
}

int CurrentGroupOf(const Mesh& mesh) {
    // The number may stem from another model: 7 in a mesh with 3 groups gives 2. The mesh must
    // have at least one group, since clamp needs a lower bound that is not above the upper one.
    return std::clamp(Context().currentGroup, 0, CountOf(mesh.groups) - 1);
}

PolyGroup& CurrentGroup(Mesh& mesh) {
    return mesh.groups[CurrentGroupOf(mesh)];
}

void NoteMeshChanged() {
    // Without the flag, the 3D model's buffers would still hold the mesh from before the edit.
    if (Mode().main != MODE_2D_MODEL && CurrentPolyModel())
        CurrentPolyModel()->rebuildBuffers = true;
}

// Showing the model.

void FillGroupList(ui::Dialog& dialog, const Mesh& mesh) {
    // Counted in one pass over the faces, not one for each group. Faces that are not live stay in
    // the mesh's list but do not count, and a group without live faces gets a row without a
    // number.
    std::vector<int> faces(mesh.groups.size());
    for (const PolyFace& face : mesh.faces) {
        if (face.live)
            ++faces[GroupIndexOf(mesh, face)];
    }
    std::vector<std::string> rows;
    for (int group = 0; group < CountOf(mesh.groups); ++group) {
        const std::string& name = mesh.groups[group].name;
        rows.push_back(faces[group] > 0 ? Format(kGroupRowWithFaces, group, name, faces[group])
                                        : Format(kGroupRow, group, name));
    }
    dialog.SetRows(LIST, rows);
    // Selecting anew would drop the rows that the user has added to the selection.
    if (dialog.CurrentRow(LIST) != CurrentGroupOf(mesh))
        dialog.SelectRow(LIST, CurrentGroupOf(mesh));
}

void FillTextureCombo(ui::Dialog& dialog, const Mesh& mesh) {
    dialog.SetRows(TEXTURE, TextureRows(mesh));
    dialog.SelectRow(TEXTURE, mesh.groups[CurrentGroupOf(mesh)].texture);
}

void FillShadingCombo(ui::Dialog& dialog, const Mesh& mesh) {
    dialog.SetRows(SHADING, {kShadingRows.begin(), kShadingRows.end()});
    dialog.SelectRow(SHADING, static_cast<int>(mesh.groups[CurrentGroupOf(mesh)].shading));
}

void ShowNumber(ui::Dialog& dialog, GroupControl field, float value) {
    // The fraction is dropped: 127.9 shows as 127, and applying the dialog then writes 127 back to
    // the group.
    dialog.SetText(field, Format("%d", TruncateToInt(value)));
}

void ShowColor(ui::Dialog& dialog, const PolyGroup& group) {
    ShowNumber(dialog, RED, group.color.r);
    ShowNumber(dialog, GREEN, group.color.g);
    ShowNumber(dialog, BLUE, group.color.b);
    ShowNumber(dialog, ALPHA, group.color.a);
}

void ShowGroup(ui::Dialog& dialog, const PolyGroup& group, bool is3D) {
    dialog.SetText(NAME, group.name);
    ShowColor(dialog, group);
    if (!is3D)
        return;
    dialog.SetChecked(MIRROR, group.mirror);
    dialog.SetChecked(SPECULAR, group.specular);
    ShowNumber(dialog, SPECULAR_RED, group.specularColor.r);
    ShowNumber(dialog, SPECULAR_GREEN, group.specularColor.g);
    ShowNumber(dialog, SPECULAR_BLUE, group.specularColor.b);
}

void ShowGroups(ui::Dialog& dialog, bool is3D) {
    const Mesh* mesh = ShownMesh();
    if (!mesh)
        return;
    FillGroupList(dialog, *mesh);
    FillTextureCombo(dialog, *mesh);
    FillShadingCombo(dialog, *mesh);
    ShowGroup(dialog, mesh->groups[CurrentGroupOf(*mesh)], is3D);
}

// The list's choice is the current group for every command. A new one takes its faces and its texture along.
void FollowList(ui::Dialog& dialog) {
    Mesh* mesh = ShownMesh();
    const int chosen = dialog.CurrentRow(LIST);
    // This runs on any command, so it must stop here unless the row has changed. Otherwise a press
    // of the apply button would first throw away the selected faces that it is to move into the
    // group.
    if (!mesh || !IsIndexOf(chosen, mesh->groups) || chosen == Context().currentGroup)
        return;
    Context().currentGroup = chosen;
    const int texture = mesh->groups[chosen].texture;
    // A group may name a texture that the mesh does not have; 0 is taken then.
    Context().currentTexture = IsIndexOf(texture, mesh->textures) ? texture : 0;
    SelectionBuffers& selection = Selection();
    // Emptied first, so that the faces of the new group are the whole selection.
    selection.faces.reset();
    selection.vertices.reset();
    for (int face = 0; face < CountOf(mesh->faces); ++face) {
        if (GroupIndexOf(*mesh, mesh->faces[face]) == chosen)
            SetFaceSelected(*mesh, selection, face, true);
    }
    RequestRedrawAll();
    RequestDialogRefreshes();
}

// Editing the current group.

// Nothing unless every field holds a number.
template <size_t kCount>
std::optional<std::array<uint8_t, kCount>> TypedChannels(const ui::Dialog& dialog,
                                                         const std::array<GroupControl, kCount>& fields) {
    std::array<uint8_t, kCount> channels{};
    for (size_t channel = 0; channel < kCount; ++channel) {
        const std::optional<int32_t> typed = ParseUnsigned(dialog.Text(fields[channel]));
        if (!typed)
            return std::nullopt;
        // Limited before the cast, which would turn 300 into 44 instead of 255.
        channels[channel] = static_cast<uint8_t>(std::min(*typed, 255));
    }
    return channels;
}

// The two colors are judged apart: an unreadable specular field does not keep the main color from
// being applied, and each color with such a field stays as it was.
void ApplyTypedColors(const ui::Dialog& dialog, PolyGroup& group, bool is3D) {
    if (const auto color = TypedChannels<4>(dialog, {RED, GREEN, BLUE, ALPHA}))
        group.color = {float((*color)[0]), float((*color)[1]), float((*color)[2]), float((*color)[3])};
    if (!is3D)
        return;
    if (const auto specular = TypedChannels<3>(dialog, {SPECULAR_RED, SPECULAR_GREEN, SPECULAR_BLUE}))
        group.specularColor = {(*specular)[0], (*specular)[1], (*specular)[2]};
}

// The command that calls this has tested that there is a mesh, so the pointer is used as it is.
void ApplyGroup(ui::Dialog& dialog, bool is3D) {
    Mesh& mesh = *ShownMesh();
    const int current = CurrentGroupOf(mesh);
    // This is how faces change their group. With group 2 current and face 9 of group 0 added to
    // the selection, face 9 moves to group 2, and selected faces that are already in group 2 stay
    // there.
    for (int face = 0; face < CountOf(mesh.faces); ++face) {
        if (Selection().faces[face])
            mesh.faces[face].group = current;
    }
    PolyGroup& group = mesh.groups[current];
    group.name = CutToField(dialog.Text(NAME), kLongField);
    // A combo box without a chosen row gives a negative number, for which texture 0 is taken. The
    // shading below keeps its value in that case.
    group.texture = std::max(0, dialog.CurrentRow(TEXTURE));
    Context().currentTexture = group.texture;
    if (IsIndexOf(dialog.CurrentRow(SHADING), kShadingRows))
        group.shading = static_cast<Shading>(dialog.CurrentRow(SHADING));
    ApplyTypedColors(dialog, group, is3D);
    NoteMeshChanged();
    if (is3D)
        PushUndoStep(kApplyGroupLabel);
    RefreshModePanels();
}

void ChooseGroupColor(ui::Dialog& dialog) {
    const std::optional<Rgba> chosen = ui::ChooseColor({0, 0, 0});
    // Looked up only after the color dialog has closed, so that no pointer to the mesh is held
    // while it is up.
    Mesh* mesh = ShownMesh();
    if (!chosen || !mesh)
        return;
    PolyGroup& group = CurrentGroup(*mesh);
    // Alpha stays the group's own.
    group.color = {float(chosen->r), float(chosen->g), float(chosen->b), group.color.a};
    ShowColor(dialog, group);
    PushUndoStep(kGroupColorLabel);
    RequestRedrawAll();
}

// The flag in the mesh is turned over and the box is then set from it, so the two agree afterwards
// even if the box was out of step.
void ToggleFlag(ui::Dialog& dialog, GroupControl box, bool PolyGroup::*flag, std::string_view onLabel,
                std::string_view offLabel) {
    PolyGroup& group = CurrentGroup(*ShownMesh());
    group.*flag = !(group.*flag);
    dialog.SetChecked(box, group.*flag);
    NoteMeshChanged();
    PushUndoStep(group.*flag ? onLabel : offLabel);
    RefreshModePanels();
}

// The new half is what is selected, ready to be moved.
void MirrorCurrentGroup(ui::Dialog& /*dialog*/) {
    PolyModel& model = *CurrentPolyModel();
    // Taken before mirroring, which adds at the end of both lists, so whatever lies from these
    // numbers on is new. With 100 vertices before and 130 after, 100 to 129 get selected.
    const int vertices = CountOf(model.positions);
    const int faces = CountOf(model.faces);
    if (!MirrorGroup(model, CurrentGroupOf(model))) {
        ShowMessage(kModelIsFull);
        return;
    }
    // Works on the finished mesh, and before the buffers are marked for rebuilding.
    ComputePolyModelNormals(model);
    SelectionBuffers& selection = Selection();
    // The old selection goes, so that the move tool set below takes the new half alone.
    selection.faces.reset();
    selection.vertices.reset();
    for (int vertex = vertices; vertex < CountOf(model.positions); ++vertex)
        selection.vertices[vertex] = true;
    for (int face = faces; face < CountOf(model.faces); ++face)
        selection.faces[face] = true;
    Tools().modeling = ModelingTool::MOVE;
    ForgetPickedFace();
    NoteMeshChanged();
    PushUndoStep(kMirrorGroupLabel);
    RefreshModePanels();
}

void DeleteCurrentGroup(ui::Dialog& /*dialog*/) {
    Mesh& mesh = *ShownMesh();
    if (!DeleteGroup(mesh, CurrentGroupOf(mesh))) {
        ShowMessage(kCannotDeleteGroup);
        return;
    }
    // Clamped against the shorter list: when the last of 4 groups is deleted, the current number 3
    // becomes 2.
    Context().currentGroup = CurrentGroupOf(mesh);
    NoteMeshChanged();
    PushUndoStep(kDeleteGroupLabel);
    RefreshModePanels();
}

void CopyCurrentGroup(ui::Dialog& /*dialog*/) {
    Mesh& mesh = *ShownMesh();
    if (!CopyGroup(mesh, CurrentGroupOf(mesh))) {
        ShowMessage(kCannotCopyGroup);
        return;
    }
    // The copy stands at the end of the list: with 3 groups before, it is number 3.
    Context().currentGroup = CountOf(mesh.groups) - 1;
    PushUndoStep(kCopyGroupLabel);
    RefreshModePanels();
}

// A full model takes no more, and says nothing.
void AddGroupToModel(ui::Dialog& /*dialog*/) {
    Mesh& mesh = *ShownMesh();
    AddGroup(mesh);
    Context().currentGroup = CountOf(mesh.groups) - 1;
    PushUndoStep(kAddGroupLabel);
    RefreshModePanels();
}

// The commands do nothing while there is no model.
ui::DialogAction WithModel(void (*action)(ui::Dialog&)) {
    // The test is made when the button is pressed and not when the dialog opens, since the model
    // can come and go while the dialog stays up.
    return [action](ui::Dialog& dialog) {
        if (ShownMesh())
            action(dialog);
    };
}

std::vector<ui::DialogCommand> CommandsOf(const GroupDialogKind& kind) {
    const bool is3D = kind.is3D;
    // Applying needs to know which dialog it serves, which the plain function pointer of WithModel
    // cannot carry, so it has a lambda with a test of its own.
    std::vector<ui::DialogCommand> commands{
        {APPLY,
         [is3D](ui::Dialog& dialog) {
             if (ShownMesh())
                 ApplyGroup(dialog, is3D);
         }},
        {CHOOSE_COLOR, WithModel(ChooseGroupColor)},
    };
    if (!is3D) {
        commands.push_back({ADD, WithModel(AddGroupToModel)});
        return commands;
    }
    commands.push_back({MIRROR, WithModel([](ui::Dialog& dialog) {
                            ToggleFlag(dialog, MIRROR, &PolyGroup::mirror, kMirrorOnLabel, kMirrorOffLabel);
                        })});
    commands.push_back({SPECULAR, WithModel([](ui::Dialog& dialog) {
                            ToggleFlag(dialog, SPECULAR, &PolyGroup::specular, kSpecularOnLabel,
                                       kSpecularOffLabel);
                        })});
    commands.push_back({MIRROR_GEOMETRY, WithModel(MirrorCurrentGroup)});
    commands.push_back({DELETE, WithModel(DeleteCurrentGroup)});
    commands.push_back({COPY, WithModel(CopyCurrentGroup)});
    return commands;
}

void OpenGroupDialog(const GroupDialogKind& kind) {
    ToolDialog& tool = DialogOf(kind);
    const bool is3D = kind.is3D;
    // The callbacks are still called after this function has returned. They hold `is3D` by value,
    // and may hold `tool` by reference because it lives in the module state.
    tool.Open(
        *kind.layout,
        {.refresh = [is3D](ui::Dialog& dialog) { ShowGroups(dialog, is3D); },
         .anyCommand = [](ui::Dialog& dialog, ui::Id /*id*/) { FollowList(dialog); },
         .commands = CommandsOf(kind)},
        Remembered{kind.window,
                   [](Point corner) { return GroupDialogSize(corner, MainWindow().ClientRectOnScreen()); }},
        [&tool](PanelPainter& painter) {
            // Both values are asked for at each painting, so the swatches stay beside their rows
            // when the list is scrolled.
            const ui::Dialog& dialog = *tool.Get();
            PaintGroupSwatches(painter, ShownMesh(), {dialog.TopRow(LIST), dialog.RowsTopOnCanvas(LIST)});
        });
    // Opening passes no values for the controls. They get them from the `refresh` callback, which
    // this asks for.
    tool.RequestRefresh();
}

}  // namespace

void OpenGroupDialog3D() {
    OpenGroupDialog(kKind3D);
}

void OpenGroupDialog2D() {
    OpenGroupDialog(kKind2D);
}

// Closes both without looking at the mode, so a caller need not know which one is open.
void CloseGroupDialogs() {
    DialogOf(kKind3D).Close();
    DialogOf(kKind2D).Close();
}

}  // namespace qz
