/*
 * Turns a description of a window or control into the one object it means. Windows are filtered
 * first, then their controls are gathered by id or caption and narrowed to the most usable kind.
 * Anything but exactly one match fails the test and gives null, which callers have to check for.
 */
#include "support/ui/lookup.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace qz::ui::driver {
namespace {

std::string Describe(const Where& where) {
    return where.title ? "\"" + *where.title + "\"" : where.window ? "the given window" : "any window";
}

// Controls that a person could use come before those that only show something, and labels come last.
enum class Rank { USABLE, DISABLED, LABEL };

Rank RankOf(const QWidget& control) {
    if (qobject_cast<const QLabel*>(&control) || qobject_cast<const QGroupBox*>(&control))
        return Rank::LABEL;
    return control.isEnabled() ? Rank::USABLE : Rank::DISABLED;
}

void CollectControls(const WindowState& window, const Which& which, std::vector<QWidget*>& found) {
    const QWidget* previous = nullptr;
    for (const Control& control : window.controls) {
        QString name = CaptionOf(*control.widget);
        // Only the control directly before can lend its caption. An edit field after the label
        // "Name:" goes by "Name:", but a second field after that one has no name.
        if (name.isEmpty() && previous && RankOf(*previous) == Rank::LABEL)
            name = CaptionOf(*previous);
        if (which.id != kNoId ? control.id == which.id : name == ToQt(which.caption).trimmed())
            found.push_back(control.widget);
        previous = control.widget;
    }
}

}  // namespace

QString ShownCaption(QString caption) {
    // A doubled ampersand is how the toolkit writes a literal one, so "Cut && Paste" is looked up
    // as "Cut & Paste". A single one stays.
    return caption.replace("&&", "&").trimmed();
}

QString CaptionOf(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return ShownCaption(button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return ShownCaption(group->title());
    const auto* label = qobject_cast<const QLabel*>(&control);
    return label ? label->text().trimmed() : QString();
}

std::vector<WindowState*> WindowsMatching(const Where& where) {
    std::vector<WindowState*> windows = AllWindows();
    std::erase_if(windows, [&](const WindowState* window) {
        // Visibility is tested first, because a window that has not been shown may have no handle
        // to ask for its title.
        return !window->isVisible() || (where.window && where.window != window->owner) ||
               (where.title && window->windowHandle()->title().trimmed() != ToQt(*where.title).trimmed());
    });
    return windows;
}

WindowState* FindWindow(const Where& where) {
    std::vector<WindowState*> windows = WindowsMatching(where);
    // Without a description the main window is meant, whereas FindControl searches every visible
    // window.
    if (!where.title && !where.window)
        std::erase_if(windows, [](const WindowState* window) { return window->kind != WindowKind::MAIN; });
    if (windows.size() == 1)
        return windows.front();
    ADD_FAILURE() << windows.size() << " visible windows fit " << Describe(where);
    return nullptr;
}

QWidget* FindControl(const Which& which, const Where& where) {
    std::vector<QWidget*> found;
    for (const WindowState* window : WindowsMatching(where))
        CollectControls(*window, which, found);
    // Starts at the worst rank. The caption "Name:" finds both the label and its field; the field
    // is usable, so the label is dropped and one match remains. Two matches of equal rank stay
    // ambiguous.
    Rank best = Rank::LABEL;
    for (const QWidget* control : found)
        best = std::min(best, RankOf(*control));
    std::erase_if(found, [&](const QWidget* control) { return RankOf(*control) != best; });
    if (found.size() == 1)
        return found.front();
    ADD_FAILURE() << found.size() << " controls fit " << (which.id != kNoId ? "the id" : which.caption)
                  << " in " << Describe(where);
    return nullptr;
}

}  // namespace qz::ui::driver
