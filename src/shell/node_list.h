#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/hierarchy.h"
#include "resources/node_list.h"
#include "shell/context.h"
#include "shell/tool_dialog.h"

namespace qz {

// How a bone or a part is shown.
struct NodeRow {
    std::string inList;
    std::string asParent;
    std::string inTree;  // Empty for all nodes where the dialog has no tree.
    int parent = 0;
};

// The bones or parts of the document that is being edited.
struct NodeSource {
    std::function<std::vector<NodeRow>()> rows;
    int CurrentContext::*current = nullptr;
};

// A tool dialog with a list, a parent combo box and maybe a tree (see NodeListControl), which it fills and
// keeps on the current node. Choosing a row makes its node the current one.
class NodeListDialog {
public:
    // `procedure` is for the dialog's other controls.
    void Open(const ui::DialogTemplate& layout, NodeSource source, ui::DialogProcedure procedure,
              const DialogPlace& place);
    void Close() { dialog_.Close(); }
    void RequestRefresh() { dialog_.RequestRefresh(); }

    // Several rows of the list may be selected, or none. That lasts until another node becomes current.
    bool IsSelected(int node) const;

    // The parent that the combo box shows for the current node; always one that exists. The
    // user's choice lasts until it is taken here, or another node becomes current. This refreshes the dialog,
    // so read what was typed first.
    int TakeChosenParent();

private:
    int& Current() const { return Context().*source_.current; }
    void Fill(ui::Dialog& dialog);
    void Choose(ui::Dialog& dialog, NodeListControl control);

    ToolDialog dialog_;
    NodeSource source_;
    ui::DialogAction refreshOthers_;
    std::optional<int> nodeInList_;
    std::optional<std::pair<int, int>> nodeAndParentInCombo_;
};

// The message for a parent that an object's part was refused; none for one that it took.
void ReportParentChange(ParentChange change);

}  // namespace qz
