#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.h"
#include "platform/ui/clock.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/window.h"

namespace qz::ui {

class Dialog;

using DialogAction = std::function<void(Dialog&)>;

struct DialogCommand {
    Id id;
    DialogAction action;
};

// What a dialog does. Any part may be left out.
//
//   DialogProcedure{.refresh = ShowWeights, .commands = {{kApply, ApplyWeights}, {kClose,
//   CloseWeightDialog}}}
struct DialogProcedure {
    DialogAction refresh;                         // Rewrites the controls from the program's state.
    std::function<void(Dialog&, Id)> anyCommand;  // Sees every command, before the table does.
    std::vector<DialogCommand> commands;
    DialogAction placed;  // Moved or resized.
    DialogAction activated;
    DialogAction close;     // The user asks for it; the dialog stays until its owner hides or destroys it.
    AreaHandlers canvas;    // Without a canvas, `wheel` gets the turns that no control has a use for.
    DialogAction scrolled;  // A list's rows moved, so that a canvas beside it can follow.
};

struct TreeRow {
    std::string text;
    int parent = -1;  // Another row; anything else puts this one at the top level.

    bool operator==(const TreeRow&) const = default;
};

inline constexpr Duration kDialogTick = std::chrono::milliseconds(50);

// A modeless tool dialog. Setting a control from code sends no command. An id that the template lacks, or
// that names another kind of control, is a fault of the program and stops it.
class Dialog final : public Window {
public:
    Dialog(const DialogTemplate& layout, DialogProcedure procedure);

    // However often this is called, the procedure refreshes once, on the dialog's next tick. A new dialog
    // also refreshes when it is first shown.
    void RequestRefresh();

    // The keys go to this control whenever the dialog is active.
    void Focus(Id id);

    // Labels, edits, text areas and the captions of buttons. Lines end with '\n'.
    void SetText(Id id, std::string_view text);
    std::string Text(Id id) const;

    // Toggles, check boxes and radio buttons.
    void SetChecked(Id id, bool checked);
    bool IsChecked(Id id) const;

    // Lists and combo boxes. The scroll position and the selection stay, as far as their rows do.
    void SetRows(Id id, const std::vector<std::string>& rows);
    // Every branch starts open. A tree's rows are numbered as they are given here.
    void SetTreeRows(Id id, const std::vector<TreeRow>& rows);

    // Lists, trees and combo boxes. Selects that row alone and scrolls to it; no such row selects nothing.
    void SelectRow(Id id, int row);
    int CurrentRow(Id id) const;  // The row chosen last, or -1.

    // Lists.
    bool IsRowSelected(Id id, int row) const;
    int TopRow(Id id) const;
    // How far below the top of the canvas the list's rows begin, so that a picture can line up with them.
    int RowsTopOnCanvas(Id id) const;

    // Trackbars and scroll bars.
    void SetRange(Id id, int least, int most);
    void SetValue(Id id, int value);
    int Value(Id id) const;

    // The picture stays at the canvas's top left corner, one pixel to a logical pixel, and counts as opaque.
    void SetCanvasImage(const Image& image);
    Size CanvasSize() const;
};

}  // namespace qz::ui
