/*
 * Feeds a shared node list dialog with the current 3D object's parts and turns its buttons into
 * edits of that object. PartRows makes the rows, and Context().currentPart is the selection that
 * the list and the button handlers share. Part 0 is the root, which can be neither replaced nor
 * deleted here. The handlers change the parts and their textures, which are reached by the same
 * part index, and then refresh the mode's panels.
 */
#include "editor3d/object/object_list_3d.h"

#include "render/textures.h"
#include "resources/messages.h"
#include "resources/objects_3d.h"
#include "shell/context.h"
#include "shell/default_layout.h"
#include "shell/document_files.h"
#include "shell/editor_tools.h"
#include "shell/file_dialogs.h"
#include "shell/message_boxes.h"
#include "shell/motion_dialogs.h"
#include "shell/node_list.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum NodeListControl;
using enum ObjectListControl;

struct ObjectListState {
    NodeListDialog dialog;
};

NodeListDialog& ObjectList() {
    return StateOf<ObjectListState>().dialog;
}

// For handlers that run while an object is present. PartRows, which has to cope with none, asks
// CurrentObject3D itself.
Object3D& Object() {
    return *CurrentObject3D();
}

// A row's index is its part's index, which is why currentPart can serve as the list's selection.
// Without an object the loop does not start and the list is empty.
std::vector<NodeRow> PartRows() {
    std::vector<NodeRow> rows;
    const Object3D* object = CurrentObject3D();
    for (int part = 0; object && part < CountOf(object->parts); ++part) {
        const std::string& name = part == 0 ? std::string(kRootPartName) : object->parts[part].fileName;
        const std::string text = Format(kPartRow, part, name);
        rows.push_back({.inList = text,
                        .asParent = text,
                        .inTree = Format(kPartTreeRow, part, name),
                        .parent = ParentOf(object->parts, part)});
    }
    return rows;
}

void ShowJointTool(ui::Dialog& dialog) {
    dialog.SetChecked(JOINT, Tools().transform == TransformTool::JOINT_TOOL);
}

// A part that was added is shown at once, and so is one whose model is replaced.
bool LoadPartModel(int part, const Path& path) {
    if (!LoadObject3DPartModel(0, part, path))
        return false;
    // Reached after a successful load, so a refused file leaves the part's old name and visibility
    // alone.
    Object3DPart& loaded = Object().parts[part];
    loaded.fileName = path.filename().string();
    loaded.shown = true;
    return true;
}

// The new part starts fresh on the root, with the keys of the rest pose at the object's key frames.
void AddPart(ui::Dialog& /*dialog*/) {
    // The new part's index is the old count: with 3 parts it becomes part 3. The limit is tested
    // first, so that nobody chooses a file in vain.
    if (CountOf(Object().parts) >= kMaxObject3DParts) {
        ShowMessage(Format(kObjectIsFull, kMaxObject3DParts));
        return;
    }
    const std::optional<Path> path = ShowOpenFileDialog("QZP", kChoosePartTitle);
    if (!path)
        return;
    const int part = CountOf(Object().parts);
    // The entry must exist before the load, because LoadPartModel writes the file name and
    // visibility into it.
    Object().parts.emplace_back();
    if (LoadPartModel(part, *path)) {
        Context().currentPart = part;
    } else {
        // A failed load takes the entry back and empties the textures at its index, so that the
        // next part added there does not inherit them. The selection stays where it was.
        Object().parts.pop_back();
        Object3DPartTextures(0, part) = {};
    }
    RefreshModePanels();
}

void ReplacePart(ui::Dialog& /*dialog*/) {
    const int part = Context().currentPart;
    if (part == 0) {
        ShowMessage(kRootPartNotReplaced);
        return;
    }
    if (const std::optional<Path> path = ShowOpenFileDialog("QZP", kChoosePartTitle))
        LoadPartModel(part, *path);
    RefreshModePanels();
}

void DeletePart(ui::Dialog& /*dialog*/) {
    const int part = Context().currentPart;
    ShowMessage(kUnderDevelopment);
    if (!DeleteObject3DPart(Object(), part)) {
        ShowMessage(kRootPartNotDeleted);
        return;
    }
    // The textures are not held in the part itself, so they need a removal of their own, with the
    // index that the part had.
    RemoveObject3DPartTextures(0, part);
    RefreshModePanels();
}

void ApplyParent(ui::Dialog& /*dialog*/) {
    const int parent = ObjectList().TakeChosenParent();
    // Whatever the outcome, it is reported and the panels are refreshed, so the list shows the
    // parent that the object really has.
    ReportParentChange(SetObject3DPartParent(Object(), Context().currentPart, parent));
    RefreshModePanels();
}

}  // namespace

void OpenObjectList3D() {
    ObjectList().Open(
        kObjectListDialog3D, {PartRows, &CurrentContext::currentPart},
        {.refresh = ShowJointTool,
         .commands = {{ADD, AddPart},
                      {REPLACE, ReplacePart},
                      {REMOVE, DeletePart},
                      {APPLY, ApplyParent},
                      {JOINT, [](ui::Dialog&) { ChooseTransformTool(TransformTool::JOINT_TOOL); }}}},
        Docked{Corner::TOP_RIGHT, {kGroupDialogSize.width + kWindowGap, 0}, {}});
}

void CloseObjectList3D() {
    ObjectList().Close();
}

}  // namespace qz
