/*
 * Works the controls of the program's windows through Qt events, and reads their state. Functions
 * that act go through Reach, which refuses a disabled control and activates its window; functions
 * that only read use FindControl, so they also work on disabled controls and leave the active
 * window alone. Lists, trees and combo boxes share one path, ViewOf and then IndexesOf, which
 * gives them a common row numbering. Actions end with Settle, so that their effects are there when
 * the caller looks.
 */
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "platform/ui/controls_private.h"
#include "support/ui/lookup.h"

namespace qz::ui::driver {
namespace {

// Reports a control of the wrong class, but passes null on in silence, so callers can chain it
// after a lookup and test the result once.
template <typename Widget>
Widget* As(QWidget* control) {
    auto* widget = qobject_cast<Widget*>(control);
    EXPECT_TRUE(widget || !control) << "the control is no " << Widget::staticMetaObject.className();
    return widget;
}

// Makes its window the active one, as a click would.
QWidget* Reach(const Which& which, const Where& where) {
    QWidget* control = FindControl(which, where);
    if (control && !control->isEnabled()) {
        ADD_FAILURE() << "the control " << which.caption << " is disabled";
        return nullptr;
    }
    // Null also when the window could not be made active, so callers need only one check before
    // they send input.
    return control && MakeActive(*control->window()) ? control : nullptr;
}

// For a combo box this is the list that it pops up, a widget other than the control itself.
// ClickRow tells the two cases apart by that.
QAbstractItemView* ViewOf(QWidget* control) {
    const auto* combo = qobject_cast<QComboBox*>(control);
    return combo ? combo->view() : As<QAbstractItemView>(control);
}

// In the order in which the dialog numbers them.
std::vector<QModelIndex> IndexesOf(QAbstractItemView* view) {
    std::vector<QModelIndex> indexes;
    if (auto* tree = qobject_cast<QTreeWidget*>(view)) {
        for (const QTreeWidgetItem* item : ItemsByRow(*tree))
            indexes.push_back(tree->indexFromItem(item));
    } else if (view) {
        // Only the first column counts, so a row with several columns gives one index. A null view
        // gives none at all.
        for (int row = 0; row < view->model()->rowCount(); ++row)
            indexes.push_back(view->model()->index(row, 0));
    }
    return indexes;
}

void ClickRow(QWidget* control, int row, Qt::KeyboardModifiers modifiers) {
    QAbstractItemView* view = ViewOf(control);
    const std::vector<QModelIndex> indexes = IndexesOf(view);
    // This also catches a control that was not found, since it has no rows. The code below can
    // then rely on a view and a valid index.
    if (!IsIndexOf(row, indexes)) {
        ADD_FAILURE() << "there is no row " << row;
        return;
    }
    if (view != control) {
        // A combo box takes no click for a while after it has opened, but it does take keys.
        static_cast<QComboBox*>(control)->showPopup();
        view->setCurrentIndex(indexes[row]);
        SendKeyStroke(*view, Qt::Key_Return);
    } else {
        view->scrollTo(indexes[row]);
        // Cut down to the visible part, because the middle of a wide row can lie outside. In a
        // viewport 100 wide, a row of 300 would be clicked at about 150; cut down, it is clicked
        // at 49.
        const QRect place = view->visualRect(indexes[row]) & view->viewport()->rect();
        SendClick(*view->viewport(), place.center(), modifiers);
    }
    Settle();
}

// Read-only fields have no kind, and neither have labels and other widgets that take no input.
std::optional<ControlKind> KindOf(const QWidget& control) {
    if (qobject_cast<const QAbstractButton*>(&control))
        return ControlKind::BUTTON;
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control))
        return edit->isReadOnly() ? std::nullopt : std::optional(ControlKind::EDIT);
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(&control))
        return area->isReadOnly() ? std::nullopt : std::optional(ControlKind::EDIT);
    if (qobject_cast<const QComboBox*>(&control) || qobject_cast<const QAbstractItemView*>(&control))
        return ControlKind::LIST;
    if (qobject_cast<const QAbstractSlider*>(&control))
        return ControlKind::SLIDER;
    return std::nullopt;
}

}  // namespace

std::vector<ControlInfo> EnabledControls(const Where& where) {
    std::vector<ControlInfo> found;
    const WindowState* window = FindWindow(where);
    // Without a window the loop runs over an empty list, and the result is empty.
    for (const Control& control : window ? window->controls : std::vector<Control>()) {
        const std::optional<ControlKind> kind = KindOf(*control.widget);
        // Left out are controls without a number, those of no known kind, and those that are
        // hidden or disabled.
        if (control.id == kNoId || !kind || !control.widget->isVisible() || !control.widget->isEnabled())
            continue;
        ControlInfo info{control.id, *kind};
        // The rows are counted as ClickRow numbers them, so the valid ones for PickRow run from 0
        // to `rows` - 1.
        if (*kind == ControlKind::LIST)
            info.rows = CountOf(IndexesOf(ViewOf(control.widget)));
        if (const auto* slider = qobject_cast<const QAbstractSlider*>(control.widget)) {
            info.least = slider->minimum();
            info.most = slider->maximum();
        }
        found.push_back(info);
    }
    return found;
}

void Click(const Which& which, const Where& where) {
    // A button 20 high is clicked at (10, 10), however wide it is.
    if (auto* button = As<QAbstractButton>(Reach(which, where))) {
        // A check box takes clicks on its mark and its caption, not in the room to the right of them.
        SendClick(*button, {button->height() / 2, button->height() / 2});
        Settle();
    }
}

// Replaces the whole content of the field. An empty text just clears it.
void Type(const Which& which, std::string_view text, const Where& where) {
    QWidget* control = Reach(which, where);
    if (auto* area = qobject_cast<QPlainTextEdit*>(control)) {
        area->setFocus();
        area->selectAll();
    } else if (auto* edit = As<QLineEdit>(control)) {
        edit->setFocus();
        edit->selectAll();
    } else {
        // The control is missing or takes no text; either has been dealt with by Reach or As.
        return;
    }
    // Deletes what has been selected, so the new text does not join the old.
    SendKeyStroke(*control, Qt::Key_Backspace);
    // The text arrives in one piece, as from an input method, so it can hold characters that no
    // single key types, such as Japanese.
    QInputMethodEvent entry;
    entry.setCommitString(ToQt(text));
    QApplication::sendEvent(control, &entry);
    Settle();
}

namespace {

// A text field or area, with the focus, ready for keys.
QWidget* ReachText(const Which& which, const Where& where) {
    QWidget* control = Reach(which, where);
    if (!control)
        return nullptr;
    // As comes last because it reports a failure, which a text area must not set off.
    if (!qobject_cast<QPlainTextEdit*>(control) && !As<QLineEdit>(control))
        return nullptr;
    control->setFocus();
    return control;
}

void SelectAll(QWidget& text) {
    // The cast in the other branch relies on ReachText, which lets only these two classes through.
    if (auto* area = qobject_cast<QPlainTextEdit*>(&text))
        area->selectAll();
    else
        static_cast<QLineEdit&>(text).selectAll();
}

}  // namespace

void Paste(const Which& which, std::string_view text, const Where& where) {
    if (QWidget* control = ReachText(which, where)) {
        // Comes after the field has been reached, so the clipboard keeps its content when there is
        // no such field.
        Copy(text);
        SelectAll(*control);
        SendKeyStroke(*control, Qt::Key_V, Qt::ControlModifier);
        Settle();
    }
}

void Copy(std::optional<std::string_view> text) {
    // Fills both the clipboard, which the key strokes paste from, and the selection, which a
    // middle click pastes from on X11. No text at all clears both, which is not the same as
    // setting an empty one.
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (text)
            QApplication::clipboard()->setText(ToQt(*text), mode);
        else
            QApplication::clipboard()->clear(mode);
    }
    Settle();
}

// Unlike Paste, it selects nothing first, so the copied text goes in beside what the field already
// holds, unless part of that is selected.
void PasteCopied(const Which& which, PasteBy by, const Where& where) {
    QWidget* control = ReachText(which, where);
    if (!control)
        return;
    if (by == PasteBy::CONTROL_V) {
        SendKeyStroke(*control, Qt::Key_V, Qt::ControlModifier);
    } else if (by == PasteBy::SHIFT_INSERT) {
        SendKeyStroke(*control, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        const auto* area = qobject_cast<QAbstractScrollArea*>(control);
        // A scrolling text area receives mouse events on its viewport, while a line edit takes
        // them itself.
        QWidget& surface = area ? *area->viewport() : *control;
        const QPoint middle = surface.rect().center();
        SendMouse(surface, QEvent::MouseButtonPress, Qt::MiddleButton, middle);
        SendMouse(surface, QEvent::MouseButtonRelease, Qt::MiddleButton, middle);
    }
    Settle();
}

// The classes are tried in turn, and the line edit comes last, where As reports a control that is
// none of them. A missing control gives an empty string. The text of a button keeps the & that
// marks its shortcut.
std::string Text(const Which& which, const Where& where) {
    QWidget* control = FindControl(which, where);
    if (const auto* label = qobject_cast<QLabel*>(control))
        return label->text().toStdString();
    if (const auto* area = qobject_cast<QPlainTextEdit*>(control))
        return area->toPlainText().toStdString();
    if (const auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText().toStdString();
    if (const auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text().toStdString();
    const auto* edit = As<QLineEdit>(control);
    return edit ? edit->text().toStdString() : "";
}

bool IsChecked(const Which& which, const Where& where) {
    const auto* button = As<QAbstractButton>(FindControl(which, where));
    // False for a missing control too, so a test that expects false should be sure that the
    // control exists.
    return button && button->isChecked();
}

bool IsEnabled(const Which& which, const Where& where) {
    const QWidget* control = FindControl(which, where);
    return control && control->isEnabled();
}

std::vector<std::string> Rows(const Which& which, const Where& where) {
    std::vector<std::string> rows;
    for (const QModelIndex& index : IndexesOf(ViewOf(FindControl(which, where))))
        rows.push_back(index.data().toString().toStdString());
    return rows;
}

std::vector<int> SelectedRows(const Which& which, const Where& where) {
    QWidget* control = FindControl(which, where);
    const auto* combo = qobject_cast<QComboBox*>(control);
    // Null when the control is missing or no list. There are no indexes then, and the loop below
    // never touches the view.
    QAbstractItemView* view = ViewOf(control);
    const std::vector<QModelIndex> indexes = IndexesOf(view);
    std::vector<int> rows;
    for (int row = 0; row < CountOf(indexes); ++row) {
        // A combo box is asked for its current row, because what is marked in its popup list need
        // not be the choice that it shows.
        if (combo ? combo->currentIndex() == row : view->selectionModel()->isSelected(indexes[row]))
            rows.push_back(row);
    }
    return rows;
}

void PickRow(const Which& which, int row, const Where& where) {
    ClickRow(Reach(which, where), row, {});
}

void AddRowToSelection(const Which& which, int row, const Where& where) {
    // In a list that allows extended selection, a click with Control toggles the row, so one that
    // is already selected drops out. A combo box ignores the modifier.
    ClickRow(Reach(which, where), row, Qt::ControlModifier);
}

void Slide(const Which& which, int value, const Where& where) {
    if (auto* slider = As<QAbstractSlider>(Reach(which, where))) {
        // Qt limits the position to the slider's range: 150 on a slider from 0 to 100 becomes 100.
        // With tracking on, which is the default, the value follows at once.
        slider->setSliderPosition(value);
        Settle();
    }
}

}  // namespace qz::ui::driver
