/*
 * Shows the motions of the animated document and edits them through one dialog. Each button's
 * action goes through Editing, which changes the document, fills the dialog from it again and then
 * refreshes the other panels. The document's playhead says which motion is current, so the fields
 * belong to that motion and not to the selected row.
 */
#include "shell/motion_list.h"

#include "resources/motions.h"
#include "shell/animated_document.h"
#include "shell/tool_dialog.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum MotionListControl;

struct MotionListState {
    ToolDialog dialog;
};

void FillMotionList(ui::Dialog& dialog) {
    VisitAnimatedDocument([&](const auto& document, int /*node*/) {
        std::vector<std::string> rows;
        for (const MotionInfo& motion : document.motions)
            rows.push_back(Format(kMotionRow, CountOf(rows), motion.length, motion.name));
        dialog.SetRows(MOTIONS, rows);
        dialog.SelectRow(MOTIONS, document.playhead.motion);
        dialog.SetText(NUMBER, Format(kMotionNumber, document.playhead.motion));
        dialog.SetText(NAME, CurrentMotion(document).name);
        dialog.SetText(LENGTH, Format("%d", CurrentMotion(document).length));
    });
}

void ChooseMotion(const ui::Dialog& dialog, auto& document) {
    const int row = dialog.CurrentRow(MOTIONS);
    // Choosing another motion replaces the whole playhead, so its other members return to their
    // defaults. Choosing the current one again leaves it where it stands.
    if (IsIndexOf(row, document.motions) && row != document.playhead.motion)
        document.playhead = {.motion = row};
}

void StoreFields(const ui::Dialog& dialog, auto& document) {
    MotionInfo& motion = document.motions[document.playhead.motion];
    // A file keeps neither the name nor the length of a motion that is not in use.
    motion.used = true;
    motion.name = CutToField(dialog.Text(NAME), kShortField);
    // A length typed as -5 is stored as 0, and one above the limit as the limit.
    motion.length = std::clamp(ParseInt(dialog.Text(LENGTH)), 0, kMaxMotionLength);
}

void AddMotion(const ui::Dialog& dialog, auto& document) {
    // At the limit nothing happens at all; even the typed fields are not stored.
    if (CountOf(document.motions) == kMaxMotions)
        return;
    // Must come before the playhead moves, since the fields still describe the motion shown until
    // now.
    StoreFields(dialog, document);
    // The count before the new motion is added is its index: with 3 motions it becomes number 3.
    document.playhead = {.motion = CountOf(document.motions)};
    document.motions.emplace_back().used = true;
}

ui::DialogAction Editing(const auto& edit) {
    return [edit](ui::Dialog& dialog) {
        // Comes first because StoreFields indexes the motions by the playhead without a check.
        KeepContextWithinDocument();
        VisitAnimatedDocument([&](auto& document, int /*node*/) { edit(dialog, document); });
        // At once, or the next button could store one motion's fields in another.
        FillMotionList(dialog);
        RefreshModePanels();
    };
}

}  // namespace

void OpenMotionList(const DialogPlace& place) {
    StateOf<MotionListState>().dialog.Open(
        kMotionListDialog,
        {.refresh = FillMotionList,
         .commands = {{MOTIONS,
                       Editing([](auto& dialog, auto& document) { ChooseMotion(dialog, document); })},
                      {APPLY, Editing([](auto& dialog, auto& document) { StoreFields(dialog, document); })},
                      {ADD, Editing([](auto& dialog, auto& document) { AddMotion(dialog, document); })}}},
        place);
}

void CloseMotionList() {
    StateOf<MotionListState>().dialog.Close();
}

}  // namespace qz
