#pragma once

#include <array>

#include "platform/ui/dialog_template.h"
#include "shell/modes.h"

namespace qz {

inline constexpr int kSubModeCount = 6;

// The frame that the 2D and the 3D editor each put round their sub-modes.
struct ModelEditor {
    const ui::DialogTemplate* selector;
    SubMode objectSubMode;  // The others follow it, in the order of the selector's buttons.
    std::array<const EditorModeController*, kSubModeCount> subModes;

    // Before a sub-mode's enter hook: sets the usual menu, and opens or closes the windows that it shares
    // with others.
    void (*prepare)(SubMode sub);
    // When the object sub-mode is chosen in another one. False keeps that one.
    bool (*putModelAway)();
    // When the object sub-mode is left, or chosen again, where that costs its document. False keeps it. None
    // where the object outlasts its sub-mode.
    bool (*putObjectAway)() = nullptr;
};

const EditorModeController& SubModeController(const ModelEditor& editor);

// These open the selector and enter the current sub-mode, and undo that.
void EnterSubModes(const ModelEditor& editor);
void LeaveSubModes(const ModelEditor& editor);

}  // namespace qz
