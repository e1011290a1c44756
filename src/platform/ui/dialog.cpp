/*
 * Implements Dialog on top of the widgets that BuildControls makes. The constructor builds the
 * window and then ties the procedure's actions to the window's handlers, so that a command, a
 * close request or a refresh ends in a call with this Dialog. The other methods look a control up
 * by its id, probe its widget class and read or write it. Where a change from code would emit the
 * signal that stands for a command, they block the widget's signals first. DialogWindow adds what
 * happens to keys and wheel turns that reach the window itself.
 */
#include "platform/ui/dialog.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

#include "base/numbers.h"
#include "platform/ui/area_private.h"
#include "platform/ui/controls_private.h"
#include "platform/ui/convert_private.h"

namespace qz::ui {
namespace {

// Where an item of a tree keeps the number of its row.
constexpr int kTreeRowRole = Qt::UserRole;

class DialogWindow : public WindowState {
public:
    explicit DialogWindow(DialogStyle style)
        : WindowState(style.resizable ? WindowKind::RESIZABLE_TOOL : WindowKind::FIXED_TOOL, style.closeBox,
                      {}) {}

protected:
    // The keys that the focused control has no use for.
    void keyPressEvent(QKeyEvent* event) override {
        // A held key counts once. Otherwise holding Enter would press the button again and again.
        const std::optional<Key> key = event->isAutoRepeat() ? std::nullopt : KeyOf(*event);
        if (key == Key::ESCAPE)
            Call(handlers.close);
        else if (QPushButton* button = key == Key::ENTER ? ButtonForEnter() : nullptr)
            button->click();
    }

    void wheelEvent(QWheelEvent* event) override {
        // With a canvas the count is 0 and nothing is called here. Otherwise events that don't
        // complete a notch are passed over too.
        if (const int notches = area ? 0 : wheel_.Notches(*event))
            Call(handlers.area.wheel, notches);
    }

private:
    QPushButton* ButtonForEnter() const {
        // The focused button goes before the default one. A Toggle counts as well, as it is built
        // on QPushButton.
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
            return focused;
        // The search covers all descendants, so a default button inside a Group is found too.
        const QList<QPushButton*> buttons = findChildren<QPushButton*>();
        const auto found = std::ranges::find_if(buttons, &QPushButton::isDefault);
        return found != buttons.end() ? *found : nullptr;
    }

    WheelCounter wheel_;
};

// Null means either that no control has this id or that it is of another class. Callers use this
// to try one class after another and end with ControlOf, which stops the program if none fits. If
// an id occurs twice, the first control counts.
template <typename Widget>
Widget* ControlIf(const Dialog& dialog, Id id) {
    const std::vector<Control>& controls = dialog.State().controls;
    const auto found = std::ranges::find(controls, id, &Control::id);
    return found != controls.end() ? qobject_cast<Widget*>(found->widget) : nullptr;
}

template <typename Widget>
Widget& ControlOf(const Dialog& dialog, Id id) {
    auto* widget = ControlIf<Widget>(dialog, id);
    if (!widget)
        qFatal("%s has no %s with this id", qPrintable(dialog.State().objectName()),
               Widget::staticMetaObject.className());
    return *widget;
}

Area& CanvasOf(const Dialog& dialog) {
    if (!dialog.State().area)
        qFatal("%s has no canvas", qPrintable(dialog.State().objectName()));
    return *dialog.State().area;
}

// Rewrites rows in place, as the user may be in the middle of a click or a drag on them.
void RewriteRows(QAbstractItemModel& model, const std::vector<std::string>& rows) {
    // Rows come and go only at the end. From 5 rows to 3 the surplus is 2 and rows 3 and 4 go;
    // from 3 to 5 it is -2 and two rows are appended.
    const int surplus = model.rowCount() - CountOf(rows);
    if (surplus > 0)
        model.removeRows(CountOf(rows), surplus);
    else if (surplus < 0)
        model.insertRows(model.rowCount(), -surplus);
    for (int row = 0; row < CountOf(rows); ++row)
        model.setData(model.index(row, 0), ToQt(rows[row]), Qt::DisplayRole);
}

// -1 for a row at the top level, and for one whose ancestors go round in a circle.
int ParentOf(const std::vector<TreeRow>& rows, int row) {
    int ancestor = row;
    for (int steps = 0; IsIndexOf(ancestor, rows); ++steps) {
        // A chain without a circle leaves the list after at most as many steps as there are rows.
        // With parents {1, 0}, row 0 leads to 1 and back to 0, and the third check finds steps ==
        // 2 and gives up. The row itself must be a valid index.
        if (steps == CountOf(rows))
            return -1;
        ancestor = rows[ancestor].parent;
    }
    return IsIndexOf(rows[row].parent, rows) ? rows[row].parent : -1;
}

int RowOf(const QTreeWidgetItem* item) {
    // A top-level item has a null parent, so it yields the same -1 that ParentOf gives for such a
    // row.
    return item ? item->data(0, kTreeRowRole).toInt() : -1;
}

bool HasShape(const std::vector<QTreeWidgetItem*>& items, const std::vector<TreeRow>& rows) {
    // The sizes are compared first because the items carry the numbers 0 to size - 1. Only with
    // equal sizes is each of them a valid index into the new rows. Texts don't count as shape.
    return items.size() == rows.size() && std::ranges::all_of(items, [&](const QTreeWidgetItem* item) {
               return RowOf(item->parent()) == ParentOf(rows, RowOf(item));
           });
}

void Replant(QTreeWidget& tree, const std::vector<TreeRow>& rows) {
    tree.clear();
    std::vector<QTreeWidgetItem*> items;
    // All items exist before any is attached, as a row may name a parent that comes after it.
    for (int row = 0; row < CountOf(rows); ++row)
        items.emplace_back(new QTreeWidgetItem)->setData(0, kTreeRowRole, row);
    for (int row = 0; row < CountOf(rows); ++row) {
        // ParentOf breaks circles, so each item ends up below the root and the tree owns it. Items
        // that were only each other's children would never be shown or freed.
        const int parent = ParentOf(rows, row);
        (parent >= 0 ? items[parent] : tree.invisibleRootItem())->addChild(items[row]);
    }
    tree.expandAll();
}

void SelectOnly(QAbstractItemView& view, const QModelIndex& index) {
    // The selection model is told outright to clear and select, so a list with extended selection
    // also ends up with this one row.
    view.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    if (index.isValid())
        view.scrollTo(index);
    else
        view.clearSelection();
}

}  // namespace

std::vector<QTreeWidgetItem*> ItemsByRow(QTreeWidget& tree) {
    std::vector<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator item(&tree); *item; ++item)
        items.push_back(*item);
    // The iterator goes down each branch before the next one. If row 2 is a child of row 0, it
    // yields 0, 2, 1; after sorting, items[row] is the item of that row.
    std::ranges::sort(items, {}, RowOf);
    return items;
}

Dialog::Dialog(const DialogTemplate& layout, DialogProcedure procedure)
    : Window(std::make_unique<DialogWindow>(layout.style)) {
    WindowState& window = State();
    window.setObjectName(ToQt(layout.name));
    SetTitle(layout.title);
    SetMenu(layout.menu);
    BuildControls(window, layout.content);
    CenterWindow(window, {});

    const auto bound = [this](DialogAction action) -> std::function<void()> {
        // An empty action stays an empty function. Wrapped, it would look callable and throw when
        // called, and checks such as the one before `scrolled` would not help.
        if (!action)
            return {};
        // The handlers keep `this`, so the Dialog has to stay at its address for as long as they
        // can be called.
        return [this, action = std::move(action)] { action(*this); };
    };
    window.refresh = bound(std::move(procedure.refresh));
    window.scrolled = bound(std::move(procedure.scrolled));
    window.handlers.placed = bound(std::move(procedure.placed));
    window.handlers.activated = bound(std::move(procedure.activated));
    // Without a close box the procedure's close action is dropped, so Esc has nothing to call
    // either.
    window.handlers.close = layout.style.closeBox ? bound(std::move(procedure.close)) : nullptr;
    window.handlers.area = std::move(procedure.canvas);
    window.handlers.command = [this, &window, anyCommand = std::move(procedure.anyCommand),
                               table = std::move(procedure.commands)](Id id) {
        if (anyCommand)
            anyCommand(*this, id);
        const auto entry = std::ranges::find(table, id, &DialogCommand::id);
        // The owner is read after anyCommand has run, so what that changes counts here. An id
        // without an entry does nothing more, and of two entries with the same id the first runs.
        if (entry != table.end() && window.owner)
            entry->action(*this);
    };
    RequestRefresh();
}

void Dialog::RequestRefresh() {
    WindowState& window = State();
    // Ticks are counted from the window's creation. A request 120 ms after it is due at 120 + 50 -
    // 20 = 150, and one at exactly 100 is due at 150 as well. A request already pending keeps its
    // time, so frequent calls can't put the refresh off.
    if (!window.refreshDue)
        window.refreshDue = Now() + kDialogTick - (Now() - window.createdAt) % kDialogTick;
}

void Dialog::Focus(Id id) {
    ControlOf<QWidget>(*this, id).setFocus();
}

void Dialog::SetText(Id id, std::string_view text) {
    // Writing the same text again would still move the caret and drop the selection.
    if (Text(id) == text)
        return;
    if (auto* label = ControlIf<QLabel>(*this, id)) {
        label->setText(ToQt(text));
    } else if (auto* edit = ControlIf<QLineEdit>(*this, id)) {
        edit->setText(ToQt(text));
        // setText leaves the caret at the end, which would show the end of a text that is too long
        // for the edit.
        edit->setCursorPosition(0);
    } else if (auto* button = ControlIf<QAbstractButton>(*this, id)) {
        button->setText(ToQt(text));
    } else {
        ControlOf<QPlainTextEdit>(*this, id).setPlainText(ToQt(text));
    }
}

std::string Dialog::Text(Id id) const {
    if (const auto* label = ControlIf<QLabel>(*this, id))
        return label->text().toStdString();
    if (const auto* edit = ControlIf<QLineEdit>(*this, id))
        return edit->text().toStdString();
    if (const auto* button = ControlIf<QAbstractButton>(*this, id))
        return button->text().toStdString();
    return ControlOf<QPlainTextEdit>(*this, id).toPlainText().toStdString();
}

void Dialog::SetChecked(Id id, bool checked) {
    ControlOf<QAbstractButton>(*this, id).setChecked(checked);
}

bool Dialog::IsChecked(Id id) const {
    return ControlOf<QAbstractButton>(*this, id).isChecked();
}

void Dialog::SetRows(Id id, const std::vector<std::string>& rows) {
    // Silences the widget but not its model, so the view still follows the changes while no
    // command goes out.
    const QSignalBlocker quiet(ControlOf<QWidget>(*this, id));
    // Has to be read before the rows change, since the toolkit may move the current row while they
    // do.
    const int current = CurrentRow(id);
    const auto* combo = ControlIf<QComboBox>(*this, id);
    RewriteRows(combo ? *combo->model() : *ControlOf<QListWidget>(*this, id).model(), rows);
    // The toolkit would select some other row in place of one that is gone.
    if (!IsIndexOf(current, rows))
        SelectRow(id, -1);
}

void Dialog::SetTreeRows(Id id, const std::vector<TreeRow>& rows) {
    auto& tree = ControlOf<QTreeWidget>(*this, id);
    const QSignalBlocker quiet(tree);
    // With an unchanged shape only the texts are rewritten, which keeps the selection and the
    // branches that the user closed. Replanting loses both.
    if (!HasShape(ItemsByRow(tree), rows))
        Replant(tree, rows);
    // Collected anew, because Replant deletes the earlier items.
    for (QTreeWidgetItem* item : ItemsByRow(tree))
        item->setText(0, ToQt(rows[RowOf(item)].text));
}

void Dialog::SelectRow(Id id, int row) {
    const QSignalBlocker quiet(ControlOf<QWidget>(*this, id));
    if (auto* combo = ControlIf<QComboBox>(*this, id)) {
        combo->setCurrentIndex(row);
    } else if (auto* tree = ControlIf<QTreeWidget>(*this, id)) {
        const std::vector<QTreeWidgetItem*> items = ItemsByRow(*tree);
        // Checked here because items[row] must be in range. The list below needs no check, as its
        // model returns an invalid index for a row that doesn't exist.
        SelectOnly(*tree, IsIndexOf(row, items) ? tree->indexFromItem(items[row]) : QModelIndex());
    } else {
        auto& list = ControlOf<QListWidget>(*this, id);
        SelectOnly(list, list.model()->index(row, 0));
    }
}

int Dialog::CurrentRow(Id id) const {
    if (const auto* combo = ControlIf<QComboBox>(*this, id))
        return combo->currentIndex();
    // Merely taking the focus makes the first row current, though nobody chose it.
    if (!ControlOf<QAbstractItemView>(*this, id).selectionModel()->hasSelection())
        return -1;
    if (const auto* tree = ControlIf<QTreeWidget>(*this, id))
        return RowOf(tree->currentItem());
    return ControlOf<QListWidget>(*this, id).currentRow();
}

bool Dialog::IsRowSelected(Id id, int row) const {
    const QListWidgetItem* item = ControlOf<QListWidget>(*this, id).item(row);
    return item && item->isSelected();
}

int Dialog::TopRow(Id id) const {
    // On an empty list indexAt finds nothing and its row is -1, which becomes 0.
    return std::max(0, ControlOf<QListWidget>(*this, id).indexAt({0, 0}).row());
}

int Dialog::RowsTopOnCanvas(Id id) const {
    // The viewport leaves out the list's frame, so this is where the rows themselves begin. Both
    // tops are measured in the window: 42 for the rows and 30 for the canvas give 12, and the
    // result is negative if the list begins higher.
    const QWidget& rows = *ControlOf<QListWidget>(*this, id).viewport();
    return rows.mapTo(&State(), QPoint()).y() - CanvasOf(*this).mapTo(&State(), QPoint()).y();
}

void Dialog::SetRange(Id id, int least, int most) {
    auto& slider = ControlOf<QAbstractSlider>(*this, id);
    const QSignalBlocker quiet(slider);
    // Qt pulls the value into the new range, so a value of 25 becomes 10 under a range of 0 to 10.
    slider.setRange(least, most);
}

void Dialog::SetValue(Id id, int value) {
    auto& slider = ControlOf<QAbstractSlider>(*this, id);
    const QSignalBlocker quiet(slider);
    // Values outside the range are clamped, so a new range has to be set before a value that needs
    // it.
    slider.setValue(value);
}

int Dialog::Value(Id id) const {
    return ControlOf<QAbstractSlider>(*this, id).value();
}

void Dialog::SetCanvasImage(const Image& image) {
    // Only wraps the caller's pixels, without a copy. The conversion below makes a picture with
    // its own memory, which may outlive `image`. The X in the format makes Qt ignore the alpha
    // bytes.
    const QImage borrowed(reinterpret_cast<const uchar*>(image.pixels.data()), image.size.width,
                          image.size.height, QImage::Format_RGBX8888);
    CanvasOf(*this).SetPicture(borrowed.convertToFormat(QImage::Format_RGB32));
}

Size Dialog::CanvasSize() const {
    return FromQt(CanvasOf(*this).size());
}

}  // namespace qz::ui
