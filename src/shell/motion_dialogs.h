#pragma once

#include "platform/ui/dialog.h"
#include "shell/dialog_place.h"
#include "shell/editor_tools.h"

// The three dialogs of a sub-mode that animates: the tools, the key timeline and the motion list. They work
// on the animated document.
namespace qz {

struct MotionDialogPlaces {
    Docked tools;
    Docked timeline;
    Docked motionList;
};

// The timeline along the bottom, below the selectors and below the row `shownAbove` of the main view, which
// it leaves in sight; the tools at its right, and the list in the top corner.
MotionDialogPlaces UsualMotionDialogPlaces(int shownAbove = 0);

// `tools` is one of the four in resources/motions.h. Its tool, key and playback buttons work by themselves;
// `own` fills its key fields and has its other commands.
void OpenMotionDialogs(const ui::DialogTemplate& tools, ui::DialogProcedure own = {},
                       const MotionDialogPlaces& places = UsualMotionDialogPlaces());
void CloseMotionDialogs();

// For a drag: lighter than RefreshModePanels.
void RefreshMotionTools();

void ChooseTransformTool(TransformTool tool);

}  // namespace qz
