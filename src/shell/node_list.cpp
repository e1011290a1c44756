/*
 * Keeps a list, a parent combo box and an optional tree in step with the current node of the
 * context. Fill writes all three from the node source, but moves a selection only when what it
 * last showed is out of date, so that a refresh does not undo what the user has just picked.
 * Choose goes the other way, from a clicked row to the context, and then fills again.
 */
#include "shell/node_list.h"

#include "resources/objects_3d.h"
#include "shell/message_boxes.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum NodeListControl;

std::vector<std::string> TextsOf(const std::vector<NodeRow>& rows, std::string NodeRow::*text) {
    std::vector<std::string> texts(rows.size());
    std::ranges::transform(rows, texts.begin(), text);
    return texts;
}

// The root's children stand beside it, not under it.
std::vector<ui::TreeRow> TreeRowsOf(const std::vector<NodeRow>& rows) {
    std::vector<ui::TreeRow> tree;
    for (int node = 0; node < CountOf(rows); ++node) {
        const int parent = ParentOf(rows, node);
        // Children of node 0 get -1, no parent, like node 0 itself; a child of node 3 keeps 3.
        tree.push_back({rows[node].inTree, parent > 0 ? parent : -1});
    }
    return tree;
}

}  // namespace

void NodeListDialog::Open(const ui::DialogTemplate& layout, NodeSource source, ui::DialogProcedure procedure,
                          const DialogPlace& place) {
    // While the dialog is open, a second call changes nothing, not even the source.
    if (dialog_.Get())
        return;
    source_ = std::move(source);
    nodeInList_.reset();
    nodeAndParentInCombo_.reset();
    // Fill takes the place of the caller's refresh and calls it at its end.
    refreshOthers_ = std::exchange(procedure.refresh, [this](ui::Dialog& dialog) { Fill(dialog); });
    for (const NodeListControl control : {LIST, TREE})
        procedure.commands.push_back(
            {control, [this, control](ui::Dialog& dialog) { Choose(dialog, control); }});
    dialog_.Open(layout, std::move(procedure), place);
}

bool NodeListDialog::IsSelected(int node) const {
    const ui::Dialog* dialog = dialog_.Get();
    // The list's selection counts only while it was made for the current node. Otherwise, or
    // without a dialog, just the current node is selected.
    return dialog && nodeInList_ == Current() ? dialog->IsRowSelected(LIST, node) : node == Current();
}

int NodeListDialog::TakeChosenParent() {
    ui::Dialog* dialog = dialog_.Get();
    if (!dialog)
        return 0;
    // If the current node has changed since the last refresh, this moves the combo box to its
    // parent; a choice made for the same node is kept. Forgetting the pair afterwards makes the
    // next refresh show the parent that the document holds by then.
    Fill(*dialog);
    nodeAndParentInCombo_.reset();
    dialog->RequestRefresh();
    return std::max(dialog->CurrentRow(PARENT), 0);
}

void NodeListDialog::Fill(ui::Dialog& dialog) {
    const std::vector<NodeRow> rows = source_.rows();
    const int current = Current();
    // A valid index also proves that there is a first row for the tree test below.
    if (!IsIndexOf(current, rows))
        return;

    dialog.SetRows(LIST, TextsOf(rows, &NodeRow::inList));
    if (std::exchange(nodeInList_, current) != current)
        dialog.SelectRow(LIST, current);

    dialog.SetRows(PARENT, TextsOf(rows, &NodeRow::asParent));
    const std::pair nodeAndParent{current, ParentOf(rows, current)};
    if (std::exchange(nodeAndParentInCombo_, nodeAndParent) != nodeAndParent || dialog.CurrentRow(PARENT) < 0)
        dialog.SelectRow(PARENT, nodeAndParent.second);

    if (!rows.front().inTree.empty()) {
        dialog.SetTreeRows(TREE, TreeRowsOf(rows));
        if (dialog.CurrentRow(TREE) != current)
            dialog.SelectRow(TREE, current);
    }
    if (refreshOthers_)
        refreshOthers_(dialog);
}

void NodeListDialog::Choose(ui::Dialog& dialog, NodeListControl control) {
    const int row = dialog.CurrentRow(control);
    if (!IsIndexOf(row, source_.rows()))
        return;
    Current() = row;
    // A click in the list has already set its selection, perhaps of several rows, so Fill must not
    // select again. A click in the tree clears the mark, and Fill then moves the list.
    nodeInList_ = control == LIST ? std::optional(row) : std::nullopt;
    // At once, so that no button applies the fields of the node before to this one.
    Fill(dialog);
    RefreshModePanels();
}

void ReportParentChange(ParentChange change) {
    switch (change) {
    case ParentChange::FIRST_PART_STAYS:
        ShowMessage(kFirstPartKeepsRoot);
        break;
    case ParentChange::OWN_PARENT:
        ShowMessage(kPartNotOwnParent);
        break;
    case ParentChange::LOOP:
        ShowMessage(kParentLoop);
        break;
    default:
        break;
    }
}

}  // namespace qz
