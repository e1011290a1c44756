/*
 * Shows the undo history as a list with undo and redo commands. It keeps no copy of the steps:
 * each refresh reads them again, and the commands go straight to the history functions.
 */
#include "shell/undo_dialog.h"

#include "resources/model_editors.h"
#include "shell/default_layout.h"
#include "shell/module_state.h"
#include "shell/tool_dialog.h"
#include "shell/undo.h"

namespace qz {
namespace {

using enum UndoControl;

struct UndoDialogState {
    ToolDialog dialog;
};

ToolDialog& UndoDialog() {
    return StateOf<UndoDialogState>().dialog;
}

// Row numbers equal step indices, which is what lets the STEPS command pass its row to
// GoToUndoStep unchanged.
void FillUndoList(ui::Dialog& dialog) {
    dialog.SetRows(STEPS, UndoLabels());
    dialog.SelectRow(STEPS, CurrentUndoStep());
}

}  // namespace

void OpenUndoDialog() {
    UndoDialog().Open(
        kUndoDialog,
        {.refresh = FillUndoList,
         .commands = {{STEPS, [](ui::Dialog& dialog) { GoToUndoStep(dialog.CurrentRow(STEPS)); }},
                      {UNDO, [](ui::Dialog&) { UndoStep(); }},
                      {REDO, [](ui::Dialog&) { RedoStep(); }}}},
        Remembered{ToolWindow::UNDO, [](Point) { return kUndoDialogSize; }});
}

void CloseUndoDialog() {
    UndoDialog().Close();
}

void RefreshUndoDialog() {
    UndoDialog().RequestRefresh();
}

}  // namespace qz
