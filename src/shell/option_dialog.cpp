/*
 * Shows the application's options as check boxes and toggles them. One table ties each box to a
 * member of AppOptions, and both the refresh and the commands are built from it, so a new plain
 * option needs just a new entry. A click changes the option first and the box follows on the
 * refresh.
 */
#include "shell/option_dialog.h"

#include "render/renderer.h"
#include "resources/options.h"
#include "shell/settings.h"
#include "shell/tool_dialog.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum OptionControl;

struct OptionDialogState {
    ToolDialog dialog;
};

struct OptionBox {
    OptionControl control;
    bool AppOptions::*option;
};

constexpr OptionBox kOptionBoxes[] = {
    {ANTIALIAS, &AppOptions::antialias}, {LIGHT, &AppOptions::light},
    {GRID, &AppOptions::grid},           {EDITED_VIEW_ONLY, &AppOptions::updateEditedViewOnly},
    {VSYNC, &AppOptions::vsync},         {CPU_OCCUPY, &AppOptions::cpuOccupy},
    {TOON, &AppOptions::toon},
};

void ShowOptions(ui::Dialog& dialog) {
    for (const OptionBox& box : kOptionBoxes)
        dialog.SetChecked(box.control, Options().*box.option);
    // One enum value drives both shadow boxes, so at most one is checked.
    dialog.SetChecked(PLANAR_SHADOW, Options().shadowMode == ShadowMode::PLANAR);
    dialog.SetChecked(STENCIL_SHADOW, Options().shadowMode == ShadowMode::STENCIL);
    dialog.SetText(POLYGON_LIMIT, std::to_string(kMaxPolygons));
}

}  // namespace

void OpenOptionDialog() {
    ToolDialog& dialog = StateOf<OptionDialogState>().dialog;
    ui::DialogProcedure procedure{.refresh = ShowOptions, .commands = {{CLOSE, dialog.Closing()}}};
    for (const OptionBox& box : kOptionBoxes)
        procedure.commands.push_back({box.control, [box](ui::Dialog&) { ToggleOption(box.option); }});
    dialog.Open(kOptionDialog, procedure);
    dialog.Activate();
}

void ToggleOption(bool AppOptions::*option) {
    Options().*option = !(Options().*option);
    // Both are passed on whichever option changed, which spares a test of `option`; this must
    // follow the toggle to pass the new value.
    SetAntialias(Options().antialias);
    SetVsync(Options().vsync);
    StateOf<OptionDialogState>().dialog.RequestRefresh();
    RequestRedrawAll();
}

}  // namespace qz
