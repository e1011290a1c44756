/*
 * Keeps a list of lines and shows it in a dialog at the bottom left. Closing the dialog only hides
 * it, so the lines stay.
 */
#include "script/program_log.h"

#include <utility>

#include "base/numbers.h"
#include "resources/program_mode.h"
#include "shell/module_state.h"
#include "shell/tool_dialog.h"

namespace qz {
namespace {

constexpr Docked kLogPlace{Corner::BOTTOM_LEFT, {}, {500, 120}};

struct ProgramLog {
    ToolDialog dialog;
    std::vector<std::string> lines;
    bool putAway = false;
};

}  // namespace

void AppendLogLine(std::string line) {
    auto& log = StateOf<ProgramLog>();
    log.lines.push_back(std::move(line));
    log.dialog.Open(kProgramLogDialog, {.close = &ui::Dialog::Hide}, kLogPlace);
    log.dialog.Get()->SetRows(ProgramLogControl::LINES, log.lines);
    log.dialog.Get()->SelectRow(ProgramLogControl::LINES, CountOf(log.lines) - 1);
}

void PutLogAway() {
    auto& log = StateOf<ProgramLog>();
    // Only a visible log is marked, so one that the user has closed isn't brought back.
    if (ui::Dialog* dialog = log.dialog.Get(); dialog && dialog->IsVisible()) {
        dialog->Hide();
        log.putAway = true;
    }
}

void BringLogBack() {
    auto& log = StateOf<ProgramLog>();
    // The exchange clears the mark, so one PutLogAway is answered by at most one Show.
    if (ui::Dialog* dialog = log.dialog.Get(); dialog && std::exchange(log.putAway, false))
        dialog->Show();
}

}  // namespace qz
