/*
 * Runs the bone list over the current 2D or 3D model. The dialog gets its rows from BoneRows and
 * shares its selection with the other editors through Context().selectedBone; ShowSelectedBone
 * fills the fields from that bone. The button handlers change the model directly and then refresh
 * the panels. Adding and deleting end in FinishEdit, which also brings the weights up to date and
 * records an undo step.
 */
#include "shell/bone_list.h"

#include "model/rigging.h"
#include "resources/messages.h"
#include "resources/rigging.h"
#include "shell/default_layout.h"
#include "shell/message_boxes.h"
#include "shell/node_list.h"
#include "shell/rigged_model.h"
#include "shell/undo.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum BoneListControl;
using enum NodeListControl;

struct BoneListState {
    NodeListDialog dialog;
};

NodeListDialog& BoneList() {
    return StateOf<BoneListState>().dialog;
}

// Makes one row for each bone in table order, so a row's index is the bone's number. Bone 0 is
// shown under kRootBoneName, whatever name it holds.
std::vector<NodeRow> BoneRows() {
    return WithRiggedModel([](const auto& model) {
        std::vector<NodeRow> rows;
        for (int bone = 0; bone < CountOf(model.bones); ++bone) {
            const int parent = ParentOf(model.bones, bone);
            const std::string text =
                Format(kBoneRow, bone, bone == 0 ? kRootBoneName : model.bones[bone].name);
            // Only a parent above 0 is written out: a bone under bone 3 shows the 3, while one
            // directly under the root shows its own text alone.
            rows.push_back({.inList = parent > 0 ? Format(kBoneRowWithParent, text, parent) : text,
                            .asParent = text,
                            .inTree = text,
                            .parent = parent});
        }
        return rows;
    });
}

// The coordinates are those of the rest position, not of the current pose. Z is filled in for a 3D
// model alone.
void ShowSelectedBone(ui::Dialog& dialog) {
    const int number = Context().selectedBone;
    dialog.SetText(NUMBER, Format(kBoneNumber, number));
    WithRiggedModel([&](const auto& model) {
        const Vec3 position = ToVec3(model.bones[number].rest.position);
        dialog.SetText(NAME, model.bones[number].name);
        dialog.SetText(X, Format(kBoneCoordinate, position.x));
        dialog.SetText(Y, Format(kBoneCoordinate, position.y));
        if (Mode().main == MODE_3D_MODEL)
            dialog.SetText(Z, Format(kBoneCoordinate, position.z));
    });
}

// A parent must have a lower number than its bone, so bone 3 can go under 0, 1 or 2 but not under
// 3 or 4. When the parent is refused, the old one stays, but the new name is still applied.
void ApplyNameAndParent(ui::Dialog& dialog) {
    const int number = Context().selectedBone;
    const std::string name = dialog.Text(NAME);
    const int parent = BoneList().TakeChosenParent();
    const bool parentFits = parent < number;
    WithRiggedModel([&](auto& model) {
        model.bones[number].name = name;
        if (parentFits)
            model.bones[number].parent = parent;
    });
    RefreshModePanels();
    if (!parentFits)
        ShowMessage(kParentMustComeFirst);
}

// The weights come first, so that the undo step is taken when they already match the changed
// bones.
void FinishEdit(std::string_view label) {
    ReassignAutomaticWeights();
    PushUndoStep(label);
    RefreshModePanels();
}

// In 2D the selection stays where it is. In 3D the selected bone is passed to AddBone, and on
// success the last bone becomes the selected one: bone 4 when the table has grown to 5.
void AddBoneToList(ui::Dialog& /*dialog*/) {
    if (Mode().main == MODE_2D_MODEL)
        AddBone(*CurrentBoneModel2D(), 0);
    else if (AddBone(*CurrentPolyModel(), Context().selectedBone))
        Context().selectedBone = CountOf(CurrentPolyModel()->bones) - 1;
    FinishEdit(kAddBoneLabel);
}

// Only a 3D model's bones can be deleted.
void DeleteSelectedBone(ui::Dialog& /*dialog*/) {
    if (Mode().main != MODE_3D_MODEL)
        return;
    ShowMessage(kUnderDevelopment);
    // The selected number is not adjusted here; RefreshModePanels, called at the end of
    // FinishEdit, brings it within the bones that are left.
    if (DeletePolyBone(*CurrentPolyModel(), Context().selectedBone))
        FinishEdit(kDeleteBoneLabel);
    else
        ShowMessage(kRootBoneStays);
}

}  // namespace

void OpenBoneList() {
    BoneList().Open(
        kBoneListDialog, {BoneRows, &CurrentContext::selectedBone},
        {.refresh = ShowSelectedBone,
         .commands = {{APPLY, ApplyNameAndParent}, {ADD, AddBoneToList}, {REMOVE, DeleteSelectedBone}}},
        Docked{Corner::BOTTOM_LEFT, {kRightOfSelectors, 0}, {0, 210}});
}

void CloseBoneList() {
    BoneList().Close();
}

void RefreshBoneList() {
    BoneList().RequestRefresh();
}

bool IsBoneSelectedInList(int bone) {
    return BoneList().IsSelected(bone);
}

}  // namespace qz
