#include "shell/tool_dialog.h"

#include "shell/views.h"

namespace qz {
namespace {

// A dialog that opens on demand goes below the other such dialogs.
Rect FreeFrame(Size size, const std::vector<std::weak_ptr<ui::Dialog>>& others) {
    constexpr int kGap = 8;
    const Rect area = MainWindow().ClientRectOnScreen();
    Rect frame{area.x + area.width - size.width - kGap, area.y + kGap, size.width, size.height};
    for (const auto& entry : others) {
        if (const auto other = entry.lock())
            frame.y = std::max(frame.y, other->Frame().y + other->Frame().height + kGap);
    }
    return frame;
}

struct OnDemandDialogs {
    std::vector<std::weak_ptr<ui::Dialog>> open;
};

}  // namespace

void ToolDialog::Open(const ui::DialogTemplate& layout, ui::DialogProcedure procedure,
                      std::optional<Rect> frame) {
    if (dialog_)
        return;
    if (!procedure.close)
        procedure.close = Closing();
    dialog_ = std::make_shared<ui::Dialog>(layout, std::move(procedure));
    dialog_->Place(frame.value_or(Rect{}));
    if (!frame) {
        auto& others = StateOf<OnDemandDialogs>().open;
        std::erase_if(others, [](const auto& other) { return other.expired(); });
        dialog_->Place(FreeFrame({dialog_->Frame().width, dialog_->Frame().height}, others));
        others.push_back(dialog_);
    }
    dialog_->Show();
}

void ToolDialog::Activate() {
    if (dialog_)
        dialog_->Activate();
}

void ToolDialog::RequestRefresh() {
    if (dialog_)
        dialog_->RequestRefresh();
}

}  // namespace qz
