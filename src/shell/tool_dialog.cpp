/*
 * Opens modeless dialogs, finds places for them and repaints their canvases when something has
 * marked them dirty. Each ToolDialog owns its open dialog, and a shared list of weak pointers lets
 * the free functions reach those that are still open. Open wraps the caller's hooks so that a
 * refresh, resize or scroll sets the dirty flag. Painting itself waits for RepaintDirtyPanels, so
 * several requests in between cost one repaint.
 */
#include "shell/tool_dialog.h"

#include <optional>

#include "shell/settings.h"
#include "shell/views.h"

namespace qz {

struct OpenToolDialog {
    std::optional<ui::Dialog> dialog;
    PaintPanel paint;
    bool dirty = true;
    bool onDemand = false;
};

namespace {

// Weak, so that the list keeps no dialog open: closing drops the owner's pointer, and the entry
// then expires.
struct OpenToolDialogs {
    std::vector<std::weak_ptr<OpenToolDialog>> all;
};

void ForEachOpenDialog(const auto& visit) {
    for (const auto& entry : StateOf<OpenToolDialogs>().all) {
        // The lock holds the dialog until the visit returns, even if the visit closes it.
        if (const auto open = entry.lock())
            visit(*open);
    }
}

Size SizeOnceGrown(ui::Dialog& dialog, Size wanted) {
    // The frame is read back because the dialog may not take the exact size it is given.
    dialog.Place({0, 0, wanted.width, wanted.height});
    return {dialog.Frame().width, dialog.Frame().height};
}

Rect FrameAt(ui::Dialog& dialog, const Docked& place) {
    const Size size = SizeOnceGrown(dialog, place.size);
    const Rect area = MainWindow().ClientRectOnScreen();
    const bool left = place.corner == Corner::TOP_LEFT || place.corner == Corner::BOTTOM_LEFT;
    const bool top = place.corner == Corner::TOP_LEFT || place.corner == Corner::TOP_RIGHT;
    // A right or bottom corner measures its inset inwards: in an area 1000 wide from x 0, a dialog
    // 200 wide with an inset of 8 goes to x 792.
    return {area.x + (left ? place.inset.x : area.width - size.width - place.inset.x),
            area.y + (top ? place.inset.y : area.height - size.height - place.inset.y), size.width,
            size.height};
}

// The windows of a mode have their places, and those that are kept from another run step aside for them.
void Place(ui::Dialog& dialog, const Docked& place) {
    dialog.PlaceApart(FrameAt(dialog, place), ui::Hold::FIXED);
}

// Opened at the user's word, it takes what room there is.
void Place(ui::Dialog& dialog, OnDemand /*place*/) {
    constexpr int kGap = 8;
    const int areaTop = MainWindow().ClientRectOnScreen().y;
    int top = kGap;
    // Finds the lowest bottom edge among the dialogs opened on demand. One at y 100 with height
    // 200, in an area that starts at y 50, puts the new one at 100 + 200 + 8 - 50 = 258. The new
    // dialog isn't in the list yet, so it doesn't count itself.
    ForEachOpenDialog([&](const OpenToolDialog& other) {
        if (other.onDemand)
            top = std::max(top, other.dialog->Frame().y + other.dialog->Frame().height + kGap - areaTop);
    });
    dialog.PlaceApart(FrameAt(dialog, Docked{Corner::TOP_RIGHT, {kGap, top}}), ui::Hold::LOOSELY);
}

// The views step aside for it, as for the other windows of its mode.
void Place(ui::Dialog& dialog, const Remembered& place) {
    const auto frameAt = [&](Point corner) {
        const Size size = place.sizeAt(corner);
        return Rect{corner.x, corner.y, size.width, size.height};
    };
    dialog.PlaceApart(frameAt(Settings().CornerOf(place.window)), ui::Hold::AS_KEPT,
                      frameAt(DefaultSettingsOnThisScreen().CornerOf(place.window)));
}

// `first` runs before `action`, which may close the dialog.
template <typename... Arguments>
void Prepend(std::function<void(Arguments...)>& action, const auto& first) {
    action = [first, then = std::move(action)](Arguments... arguments) {
        first(arguments...);
        // The caller may have left this hook empty, and calling an empty std::function throws.
        if (then)
            then(arguments...);
    };
}

}  // namespace

void ToolDialog::Open(const ui::DialogTemplate& layout, ui::DialogProcedure procedure,
                      const DialogPlace& place, PaintPanel paint) {
    if (open_)
        return;
    if (!procedure.close)
        procedure.close = Closing();
    // These hooks hold `this`, so the ToolDialog must stay at its address while the dialog is
    // open.
    Prepend(procedure.refresh, [this](ui::Dialog&) { RequestRepaint(); });
    Prepend(procedure.canvas.resized, [this](Size) { RequestRepaint(); });
    Prepend(procedure.scrolled, [this](ui::Dialog&) { RequestRepaint(); });
    if (const auto* remembered = std::get_if<Remembered>(&place)) {
        Prepend(procedure.placed, [window = remembered->window](ui::Dialog& dialog) {
            // A move while the dialog is hidden, such as one before Show, doesn't overwrite the
            // remembered corner.
            if (dialog.IsVisible())
                Settings().CornerOf(window) = {dialog.Frame().x, dialog.Frame().y};
        });
    }

    // Made before the dialog itself, so a hook that runs early finds a dirty flag to set. Until
    // the dialog is emplaced, Get returns null.
    open_ = std::make_shared<OpenToolDialog>();
    open_->paint = std::move(paint);
    open_->onDemand = std::holds_alternative<OnDemand>(place);
    ui::Dialog& dialog = open_->dialog.emplace(layout, std::move(procedure));
    std::visit([&](const auto& where) { Place(dialog, where); }, place);

    auto& all = StateOf<OpenToolDialogs>().all;
    // Entries of closed dialogs are dropped here, whenever another one opens.
    std::erase_if(all, [](const auto& other) { return other.expired(); });
    all.push_back(open_);
    dialog.Show();
}

ui::Dialog* ToolDialog::Get() const {
    return open_ && open_->dialog ? &*open_->dialog : nullptr;
}

void ToolDialog::Activate() {
    if (ui::Dialog* dialog = Get())
        dialog->Activate();
}

void ToolDialog::RequestRefresh() {
    if (ui::Dialog* dialog = Get())
        dialog->RequestRefresh();
}

void ToolDialog::RequestRepaint() {
    if (open_)
        open_->dirty = true;
}

void RequestDialogRefreshes() {
    ForEachOpenDialog([](OpenToolDialog& open) { open.dialog->RequestRefresh(); });
}

void RequestPanelRepaints() {
    ForEachOpenDialog([](OpenToolDialog& open) { open.dirty = true; });
}

void RepaintDirtyPanels() {
    ForEachOpenDialog([](OpenToolDialog& open) {
        // The flag is cleared before painting, so a request that comes in during the paint is kept
        // for the next round. A dialog without a paint function is passed over.
        if (!open.paint || !std::exchange(open.dirty, false))
            return;
        PanelPainter painter(open.dialog->CanvasSize());
        open.paint(painter);
        open.dialog->SetCanvasImage(painter.Pixels());
    });
}

}  // namespace qz
