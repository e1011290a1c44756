/*
 * Opens, closes and refreshes the tools dialog, the key timeline and the motion list as one set.
 * The caller's procedure for the tools dialog is extended, not replaced: the shared tool, key and
 * playback commands are appended to its own. Choosing a transform tool writes Tools().transform
 * and refreshes the panels, and the check marks are read back from that value, so the buttons hold
 * no state themselves.
 */
#include "shell/motion_dialogs.h"

#include "resources/motions.h"
#include "shell/default_layout.h"
#include "shell/key_commands.h"
#include "shell/key_timeline.h"
#include "shell/motion_list.h"
#include "shell/playback.h"
#include "shell/tool_dialog.h"
#include "shell/undo.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum MotionTool;

struct MotionToolsState {
    ToolDialog dialog;
};

constexpr struct {
    MotionTool button;
    TransformTool tool;
} kToolButtons[] = {
    {MOVE, TransformTool::MOVE}, {ROTATE, TransformTool::ROTATE}, {SCALE, TransformTool::SCALE}};

// Pushes the undo step only when `edit` returns true, so a key command that did nothing leaves no
// empty step. `label` is kept as a view, so its text must outlive the dialog.
ui::DialogAction Recording(bool (*edit)(), std::string_view label) {
    return [edit, label](ui::Dialog&) {
        if (edit())
            PushUndoStep(label);
    };
}

ui::DialogProcedure WithCommonTools(ui::DialogProcedure procedure) {
    // The capture copies the caller's refresh before the assignment replaces it. It runs after the
    // check marks are set, and may be empty.
    procedure.refresh = [own = procedure.refresh](ui::Dialog& dialog) {
        for (const auto& entry : kToolButtons)
            dialog.SetChecked(entry.button, entry.tool == Tools().transform);
        if (own)
            own(dialog);
    };
    for (const auto& entry : kToolButtons)
        procedure.commands.push_back(
            {entry.button, [tool = entry.tool](ui::Dialog&) { ChooseTransformTool(tool); }});
    procedure.commands.insert(procedure.commands.end(),
                              {{CREATE_KEY, Recording(CreateKeyAtPlayhead, kCreateKeyLabel)},
                               {COPY_KEY, [](ui::Dialog&) { CopyCurrentKey(); }},
                               {CUT_KEY, Recording(CutKeyAtPlayhead, kCutKeyLabel)},
                               {PASTE_KEY, Recording(PasteKeyAtPlayhead, kPasteKeyLabel)},
                               {DELETE_KEY, Recording(DeleteKeyAtPlayhead, kDeleteKeyLabel)},
                               {PLAY, [](ui::Dialog&) { StartPlayback(); }},
                               {STOP, [](ui::Dialog&) { StopPlayback(); }}});
    return procedure;
}

}  // namespace

MotionDialogPlaces UsualMotionDialogPlaces(int shownAbove) {
    constexpr int kColumnWidth = kGroupDialogSize.width;
    // The key fields and the row of key buttons are wider than the column.
    constexpr int kToolsWidth = 290;
    constexpr int kBelowSelectors = 520;
    constexpr Size kLargestTimeline{1280, 320};
    constexpr int kListHeight = 260;
    const Size area = MainView().clientSize;
    // The tighter of two limits: the room below the selectors and the room below the row to keep
    // in sight. With a view 700 high the first leaves 180; below 520 it turns negative, and the
    // clamp makes the height 0.
    const int room = std::min(area.height - kBelowSelectors, area.height - shownAbove - kWindowGap);
    const Size timeline{std::min(area.width - kToolsWidth - kWindowGap, kLargestTimeline.width),
                        std::clamp(room, 0, kLargestTimeline.height)};
    return {.tools = {Corner::BOTTOM_RIGHT, {}, {kToolsWidth, 0}},
            .timeline = {Corner::BOTTOM_LEFT, {}, timeline},
            .motionList = {Corner::TOP_RIGHT, {}, {kColumnWidth, kListHeight}}};
}

void OpenMotionDialogs(const ui::DialogTemplate& tools, ui::DialogProcedure own,
                       const MotionDialogPlaces& places) {
    StateOf<MotionToolsState>().dialog.Open(tools, WithCommonTools(std::move(own)), places.tools);
    OpenKeyTimeline(places.timeline);
    OpenMotionList(places.motionList);
}

void CloseMotionDialogs() {
    StateOf<MotionToolsState>().dialog.Close();
    CloseKeyTimeline();
    CloseMotionList();
}

void RefreshMotionTools() {
    StateOf<MotionToolsState>().dialog.RequestRefresh();
}

void ChooseTransformTool(TransformTool tool) {
    Tools().transform = tool;
    RefreshModePanels();
}

}  // namespace qz
