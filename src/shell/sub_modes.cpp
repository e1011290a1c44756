/*
 * Runs the sub-modes of a model editor behind a selector dialog. The shared mode value holds the
 * current sub-mode, and both the checked button and the controller are worked out from it.
 * Choosing another button leaves the old sub-mode, changes that value and enters the new one,
 * unless the editor refuses to put its object or model away.
 */
#include "shell/sub_modes.h"

#include "resources/model_editors.h"
#include "shell/context.h"
#include "shell/default_layout.h"
#include "shell/tool_dialog.h"
#include "shell/views.h"

namespace qz {
namespace {

struct SubModeSelectorState {
    ToolDialog dialog;
};

// If the object sub-mode had the value 7, a current sub-mode of 9 would give button 2. The current
// one must belong to this editor, as the result also indexes its controllers.
int CurrentButton(const ModelEditor& editor) {
    return static_cast<int>(Mode().sub) - static_cast<int>(editor.objectSubMode);
}

void EnterSubMode(const ModelEditor& editor) {
    editor.prepare(Mode().sub);
    KeepContextWithinDocument();
    SubModeController(editor).enter();
    // Views step aside for each window that opens, but one may have found no room before the others made
    // theirs.
    KeepViewWindowsApart();
    RefreshModePanels();
}

void LeaveSubMode(const ModelEditor& editor) {
    SubModeController(editor).leave();
    Mode().editorPlaying = false;
}

void ChooseSubMode(const ModelEditor& editor, int button) {
    constexpr int kObject = static_cast<int>(SubModeButton::OBJECT);
    const int now = CurrentButton(editor);
    // Asked before anything changes, also when the object button is pressed again, so a refusal
    // leaves the sub-mode as it was.
    if (now == kObject && editor.putObjectAway && !editor.putObjectAway())
        return;
    if (button != now) {
        if (button == kObject && !editor.putModelAway())
            return;
        // The leave comes before the value changes, because the controller is looked up by that
        // value.
        LeaveSubMode(editor);
        Mode().sub = static_cast<SubMode>(static_cast<int>(editor.objectSubMode) + button);
    }
    EnterSubMode(editor);
    // The keys are for the views, and no longer for this dialog.
    MainWindow().Activate();
}

void OpenSelector(const ModelEditor& editor) {
    // This lambda and those of the buttons hold the editor by reference, so it must outlive the
    // dialog.
    ui::DialogProcedure procedure{.refresh = [&editor](ui::Dialog& dialog) {
        for (int button = 0; button < kSubModeCount; ++button)
            dialog.SetChecked(static_cast<SubModeButton>(button), button == CurrentButton(editor));
    }};
    for (int button = 0; button < kSubModeCount; ++button) {
        procedure.commands.push_back({static_cast<SubModeButton>(button),
                                      [&editor, button](ui::Dialog&) { ChooseSubMode(editor, button); }});
    }
    StateOf<SubModeSelectorState>().dialog.Open(*editor.selector, procedure, kSubModeSelectorPlace);
}

}  // namespace

const EditorModeController& SubModeController(const ModelEditor& editor) {
    return *editor.subModes[CurrentButton(editor)];
}

void EnterSubModes(const ModelEditor& editor) {
    OpenSelector(editor);
    EnterSubMode(editor);
}

void LeaveSubModes(const ModelEditor& editor) {
    LeaveSubMode(editor);
    StateOf<SubModeSelectorState>().dialog.Close();
}

}  // namespace qz
