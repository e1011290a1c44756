#pragma once

#include <memory>
#include <optional>

#include "platform/ui/dialog.h"

namespace qz {

// A modeless dialog that is open or not. A module keeps one in its state for each of its dialogs.
class ToolDialog {
public:
    // Does nothing when it is open already. Without a frame it opens at the right of the main view, where it
    // hides neither the selectors nor what is being worked on. A close box closes it.
    void Open(const ui::DialogTemplate& layout, ui::DialogProcedure procedure,
              std::optional<Rect> frame = std::nullopt);

    // These do nothing when it is closed.
    void Close() { dialog_.reset(); }
    void Activate();
    void RequestRefresh();

    // The action for a button that closes it.
    ui::DialogAction Closing() {
        return [this](ui::Dialog&) { Close(); };
    }

private:
    std::shared_ptr<ui::Dialog> dialog_;
};

}  // namespace qz
