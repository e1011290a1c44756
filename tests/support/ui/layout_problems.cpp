/*
 * Opens the dialog for real, lets the desktop settle, and measures the widgets as they were laid
 * out. Each control is checked by itself and against those before it, so every pair is compared
 * once, and the findings come back as text.
 */
#include "base/format.h"
#include "base/numbers.h"
#include "platform/ui/dialog.h"
#include "support/ui/lookup.h"

namespace qz::ui::driver {
namespace {

// The smallest desktop that the program is meant for, less the main window's title and menu bar.
constexpr QSize kLeastRoom{1024, 720};

QRect RectInWindow(const QWidget& widget) {
    return {widget.mapTo(widget.window(), QPoint()), widget.size()};
}

// expandedTo takes the larger of each dimension, so the size stays the same only if the hint fits.
// A button of 100x24 that needs 120x20 grows to 120x24 and is clipped.
bool IsClipped(const QWidget& widget) {
    const QSize needed = widget.minimumSizeHint();
    return !CaptionOf(widget).isEmpty() && needed.expandedTo(widget.size()) != widget.size();
}

// A group box may cover its own contents. Only the earlier control is tested as the ancestor, so a
// group has to precede what it holds.
bool Overlap(const QWidget& earlier, const QWidget& later) {
    return !earlier.isAncestorOf(&later) && RectInWindow(earlier).intersects(RectInWindow(later));
}

}  // namespace

std::vector<std::string> LayoutProblems(const DialogTemplate& layout) {
    Dialog dialog(layout, {});
    dialog.Show();
    Settle();
    const WindowState& window = dialog.State();
    const std::vector<Control>& controls = window.controls;
    const auto name = [&](int index) {
        return Format("%s: control %d \"%s\"", layout.name, index,
                      CaptionOf(*controls[index].widget).toStdString());
    };

    std::vector<std::string> problems;
    // Both dimensions must fit: a frame of 1100x600 expands to 1100x720 and is reported.
    if (FrameOf(window).size().expandedTo(kLeastRoom) != kLeastRoom)
        problems.push_back(Format("%s is too large for a small desktop", layout.name));
    for (int index = 0; index < CountOf(controls); ++index) {
        const QWidget& widget = *controls[index].widget;
        if (IsClipped(widget))
            problems.push_back(name(index) + " is clipped");
        if (!widget.parentWidget()->rect().contains(widget.geometry()))
            problems.push_back(name(index) + " lies outside its window or group");
        for (int earlier = 0; earlier < index; ++earlier) {
            if (Overlap(*controls[earlier].widget, widget))
                problems.push_back(name(index) + " overlaps " + name(earlier));
            if (controls[index].id != kNoId && controls[index].id == controls[earlier].id)
                problems.push_back(name(index) + " has the id of " + name(earlier));
        }
    }
    return problems;
}

}  // namespace qz::ui::driver
