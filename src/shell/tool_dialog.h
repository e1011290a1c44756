#pragma once

#include <functional>
#include <memory>

#include "platform/ui/dialog.h"
#include "shell/dialog_place.h"
#include "shell/panel_painter.h"

namespace qz {

// Paints a dialog's canvas. It changes nothing else.
using PaintPanel = std::function<void(PanelPainter&)>;

struct OpenToolDialog;

// A modeless dialog that is open or not. A module keeps one in its state for each of its dialogs.
class ToolDialog {
public:
    // Does nothing when it is open already. A close box closes it. Its canvas is painted anew after each
    // refresh, resize, scroll of a list and RequestRedrawAll.
    void Open(const ui::DialogTemplate& layout, ui::DialogProcedure procedure, const DialogPlace& place = {},
              PaintPanel paint = {});

    // Null while it is closed.
    ui::Dialog* Get() const;

    // These do nothing when it is closed.
    void Close() { open_.reset(); }
    void Activate();
    void RequestRefresh();
    void RequestRepaint();

    // The action for a button that closes it.
    ui::DialogAction Closing() {
        return [this](ui::Dialog&) { Close(); };
    }

private:
    std::shared_ptr<OpenToolDialog> open_;
};

// For every open tool dialog.
void RequestDialogRefreshes();
void RequestPanelRepaints();
void RepaintDirtyPanels();

}  // namespace qz
